#!/usr/bin/env bash
# Belvane in a real window while a Japanese input method is on in kana mode: ibus with its anthy
# engine (XMODIFIERS=@im=ibus), on a D-Bus session of the test's own, with anthy set to start in
# hiragana, as on a desktop that starts the input method in kana mode.
#
# First a window that takes text input as SDL programs do by default (ime_witness) must show the
# input method at work: the key 1 becomes the composition "１". Then the lesson, with the engine
# set again while it has the focus: on its main menu "-2.5", typed on the main keys and on the
# keypad, is echoed as typed (the number field's picture is the one the offscreen run of the same
# keys draws); 1 and Enter open the item; the input method's own keys (半角/全角, 変換, 無変換,
# ひらがな/カタカナ) end no key wait, while x and space end each; the last items go back and end
# the program with status 0.
#
#   ime.sh BIN_DIR WORK_DIR WITNESS   (under xvfb-run)
set -euo pipefail

if [ -z "${IME_TEST_SESSION:-}" ]; then
  # ibus, dconf and anthy keep their settings and sockets under a home of the test's own, so that
  # the test changes nothing of the machine's user and copies of it can run side by side.
  mkdir -p "$2"
  home=$(mktemp -d "$2/ime-home.XXXXXX")
  mkdir -p "$home/config" "$home/cache" "$home/run"
  chmod 700 "$home/run"
  status=0
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/run \
    IME_TEST_SESSION=1 dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$home"
  exit "$status"
fi

WITNESS=$3
source "$(dirname "$0")/../e2e/e2e_lib.bash" "$1" "$2"

export XMODIFIERS=@im=ibus
# anthy starts in hiragana (its own default is Latin).
gsettings set org.freedesktop.ibus.engine.anthy.common input-mode 0 ||
  fail "cannot set anthy's input mode"
# ibus-anthy's engine is a Python program that needs the system's python3-gi: the system's
# python3 first on PATH, before any other Python installed.
# No panel and no emoji window: nothing the test looks at, and each a GTK program to start.
PATH=/usr/bin:$PATH ibus-daemon --daemonize --replace --xim --panel=disable \
  --emoji-extension=disable >"$WORK_DIR/ibus.$$.log" 2>&1 ||
  fail "ibus-daemon did not start: $(cat "$WORK_DIR/ibus.$$.log")"
CLEANUP='timeout 20 ibus exit >/dev/null 2>&1 || true; [ -z "${WITNESS_PID:-}" ] || kill "$WITNESS_PID" 2>/dev/null || true'

# use_anthy: sets the input method's engine to anthy (the `ibus` command reports a failure even
# where it sets it: what counts is the engine it reports after). Each call is bounded: one that a
# busy session leaves without an answer fails, and is made again.
use_anthy() {
  timeout 20 ibus engine anthy >/dev/null 2>&1 || true
  [ "$(timeout 20 ibus engine 2>/dev/null)" = anthy ]
}

# take_anthy WHAT: use_anthy until it holds. ibus starts its engines slowly on a busy machine (a
# Python program each), so the wait is generous; the clock bounds it.
take_anthy() {
  local start
  start=$(now_ms)
  until use_anthy; do
    (($(now_ms) - start <= 60000)) || fail "$1: ibus did not take the anthy engine within 60 s"
    sleep 0.1
  done
}

take_anthy "before any window"

# The witness: an SDL window with text input on gets "１" as a composition for the key 1. A
# window that opens while ibus is still starting its engines can be left without one: such a
# witness is closed and another opened, for up to 60 s.
WITNESS_OUT=$WORK_DIR/witness.$$.out
witness() {  # one witness window: true when the key 1 gives the composition
  "$WITNESS" >"$WITNESS_OUT" 2>&1 &
  WITNESS_PID=$!
  local _ composed=1
  find_window "$WITNESS_PID" "IME witness" 30
  timeout 30 xdotool windowfocus --sync "$WINDOW" >/dev/null 2>&1 || true  # a failure shows below
  use_anthy || true  # where it does not hold, the key shows it and the next witness tries again
  for _ in 1 2 3 4 5; do
    xdotool key 1
    sleep 0.2
    if grep -q '^editing １' "$WITNESS_OUT"; then
      composed=0
      break
    fi
  done
  xdotool key Escape Escape
  kill "$WITNESS_PID"
  wait "$WITNESS_PID" 2>/dev/null || true
  WITNESS_PID=""
  return "$composed"
}
witness_start=$(now_ms)
until witness; do
  (($(now_ms) - witness_start <= 60000)) ||
    fail "the input method is not in kana mode: the witness got $(tr '\n' ' ' <"$WITNESS_OUT")"
done
echo "the input method is in kana mode: a window with text input on gets the key 1 as \"１\""

start_program belvane
((SCALE_NUM == SCALE_DEN)) || fail "the window shows the page at $SCALE_NUM/$SCALE_DEN, not 1:1"
take_anthy belvane
wait_pixel 1000 500 "10 30 75" "the main menu's panel"

# The number field, page x 1052 to 1104, y 644 to 668: the echo, not the blinking cursor after it.
FIELD_GEOMETRY=52x24
field_crop() {  # field_crop XWD PNG
  convert "xwd:$1" -crop "$FIELD_GEOMETRY+$((WIN_X + PAGE_X0 + 1052))+$((WIN_Y + PAGE_Y0 + 644))" \
    +repage "$2" || fail "cannot crop the number field"
}
"$BIN_DIR/../tools/snapshot" belvane "-2.5" "$WORK_DIR/ime-echo.$$" --last >/dev/null ||
  fail "the snapshot tool could not draw the echo"
convert "$WORK_DIR/ime-echo.$$/final.png" -crop "$FIELD_GEOMETRY+1052+644" +repage \
  "$WORK_DIR/ime-echo.$$.want.png"
rm -rf "$WORK_DIR/ime-echo.$$"
CRIMSON="185 0 75"  # palette 5: the echo

# check_echo HOW: the field shows "-2.5" as the offscreen run draws it.
check_echo() {
  wait_pixel 1094 650 "$CRIMSON" "the echo's last digit, typed on $1"
  field_crop "$SHOT" "$WORK_DIR/ime-echo.$$.got.png"
  local differ
  differ=$(compare -metric AE "$WORK_DIR/ime-echo.$$.got.png" "$WORK_DIR/ime-echo.$$.want.png" \
    null: 2>&1) || true
  [ "$differ" = 0 ] || fail "\"-2.5\" typed on $1 is not echoed as typed: $differ pixels differ"
  keep "ime_echo_$1"
  echo "\"-2.5\" typed on $1 is echoed as typed"
}

keys minus 2 period 5
check_echo main_keys
keys BackSpace
wait_pixel 1094 650 "255 255 255" "the field, cleared"
# With NumLock on, the keypad's 2, point and 5 (xdotool names a key by its symbol: with NumLock
# on, the names it needs no modifier for are these keys' unshifted ones).
keys Num_Lock KP_Subtract KP_Down KP_Delete KP_Begin
check_echo keypad
keys BackSpace Num_Lock

keys 1 Return  # main menu: item 1, the view from a summit
keys 4 Return  # its menu: the range on a map
wait_pixel 600 300 "0 0 0" "the map square"
# The input method's keys at the first key wait end none; then x and space end five of the six.
keys Zenkaku_Hankaku Henkan Muhenkan Hiragana_Katakana x space x space x
wait_pixel 870 162 "0 50 180" "the circle that the fifth key draws"
check_pixel 40 674 "255 255 255" "the place of the item menu's line while the scene still waits"
keys space  # the sixth
wait_pixel 40 674 "0 0 0" "the item menu's line after the last step"
keep ime_scene
keys 5 Return  # item menu: back to the main menu
wait_pixel 1000 500 "10 30 75" "the main menu after the item"
keys 6 Return  # main menu: the end
wait_exit 10
echo "belvane read its keys with the input method in kana mode"
