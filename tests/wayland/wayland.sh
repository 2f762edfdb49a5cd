#!/usr/bin/env bash
# The lessons on a Wayland desktop: weston nested in the X server this runs under (xvfb-run), with
# its x11 backend, so that it has a seat with a keyboard and a pointer, and its output is a window
# of 1600 x 900 pixels at the output scale asked for. DISPLAY is unset for the lesson, so it can
# only reach the compositor. Each program is started twice, each time on a compositor of its own:
#
# - it must still run 2 s after it starts, show its main menu's panel wholly inside the output at
#   the page's aspect, and leave the main menu on the keys 1 and Enter;
# - then SIGTERM must end it with status 0 and nothing on stderr (the first run), or the
#   compositor is ended under it and it must end within 5 s with status 1 and one line on stderr
#   (the second run).
#
#   wayland.sh BIN_DIR WORK_DIR SCALE PROGRAM...   (under xvfb-run, for the X server)
#   wayland.sh BIN_DIR WORK_DIR seatless           (no X server needed)
#
# The seatless form starts a headless weston, which offers no seat: every program must refuse
# at once with one line and status 1, leak-checked in the sanitizer build.
set -euo pipefail

BIN_DIR=$1
WORK_DIR=$2
MODE=$3
SCALE=$MODE
shift 3
PROGRAMS=("$@")
((${#PROGRAMS[@]})) || PROGRAMS=(ardwyn belvane corlith dravik)
mkdir -p "$WORK_DIR"
RUNTIME_DIR=$(mktemp -d)  # the compositors' sockets
chmod 700 "$RUNTIME_DIR"

PROGRAM_PID=""
WESTON_PID=""
cleanup() {
  [ -z "$PROGRAM_PID" ] || kill -KILL "$PROGRAM_PID" 2>/dev/null || true
  [ -z "$WESTON_PID" ] || kill -KILL "$WESTON_PID" 2>/dev/null || true
  rm -rf "$RUNTIME_DIR"
  rm -f "${KEYBOARD_READY:-}"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -z "${WESTON_LOG:-}" ] || { echo "weston's log:" >&2; tail -n 20 "$WESTON_LOG" >&2; }
  exit 1
}

now_ms() { date +%s%3N; }

# output_window: weston's output window in the X server (OUTPUT_ID, OUTPUT_W, OUTPUT_H, OUTPUT_X,
# OUTPUT_Y), from its list of windows.
output_window() {
  local out
  out=$(xwininfo -root -tree |
    sed -n 's/^ *\(0x[0-9a-f]*\) "Weston Compositor[^"]*".* \([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\) .*/\1 \2 \3 \4 \5/p' |
    head -n 1)
  read -r OUTPUT_ID OUTPUT_W OUTPUT_H OUTPUT_X OUTPUT_Y <<<"$out"
  [ -n "$OUTPUT_ID" ] || fail "weston's output window not found"
}

# start_weston BACKEND [OPTIONS...]: a compositor on a socket of its own (SOCKET), in the
# background (WESTON_PID), ready when it returns: its socket is there and, on the x11 backend, its
# desktop shell has drawn (the middle of the output is no longer black) and its window has the X
# keyboard focus.
start_weston() {
  local backend=$1
  shift
  SOCKET=wl-test-$$-$RANDOM
  WESTON_LOG=$WORK_DIR/$SOCKET.log
  XDG_RUNTIME_DIR=$RUNTIME_DIR weston --no-config --backend="$backend" --socket="$SOCKET" \
    --idle-time=0 "$@" >"$WESTON_LOG" 2>&1 &
  WESTON_PID=$!
  local _ shown
  for _ in $(seq 100); do
    kill -0 "$WESTON_PID" 2>/dev/null || fail "weston ended at its start"
    if [ -S "$RUNTIME_DIR/$SOCKET" ]; then
      [ "$backend" = x11-backend.so ] || return 0
      screenshot
      shown=$(pixel 800 450)
      if [ -n "$shown" ] && [ "$shown" != "0 0 0" ] && [ "$shown" != "255 0 0" ]; then
        # The X keyboard focus goes to weston's window now, before a lesson has the keyboard:
        # weston drops its keyboard focus when its window loses the X focus, and a change of X
        # focus under a running lesson (even from the pointer's window to the same window made
        # the focus) can leave the lesson without the keys.
        output_window
        xdotool windowfocus --sync "$OUTPUT_ID"
        return 0
      fi
    fi
    sleep 0.1
  done
  fail "weston was not ready within 10 s"
}

stop_weston() {
  kill -TERM "$WESTON_PID" 2>/dev/null || true
  wait "$WESTON_PID" 2>/dev/null || true
  WESTON_PID=""
}

# start_program NAME: the lesson on the compositor, with no X display (PROGRAM_PID, its stderr in
# PROGRAM_STDERR).
start_program() {
  PROGRAM_STDERR=$WORK_DIR/$1.$$.stderr
  START_MS=$(now_ms)
  env -u DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$RUNTIME_DIR" WAYLAND_DISPLAY="$SOCKET" \
    "$BIN_DIR/$1" >"$WORK_DIR/$1.$$.stdout" 2>"$PROGRAM_STDERR" &
  PROGRAM_PID=$!
}

# wait_end SECONDS: waits for the program to end (STATUS); fails when it runs on.
wait_end() {
  local limit=$(($1 * 10)) waited=0
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    ((waited < limit)) || fail "$WHAT: still running $1 s after it was asked to end"
    sleep 0.1
    waited=$((waited + 1))
  done
  STATUS=0
  wait "$PROGRAM_PID" || STATUS=$?
  PROGRAM_PID=""
}

# screenshot: the X screen (where weston shows its output) in SHOT.
screenshot() {
  SHOT=$WORK_DIR/wayland.$$.png
  xwd -root -silent | convert xwd:- "$SHOT"
}

# panel_box: "W H X Y" of the pixels in the main menu panel's colour in the last screenshot
# (nothing when there are none).
PANEL="rgb(10,30,75)"
panel_box() {
  convert "$SHOT" -alpha off -fill red -opaque "$PANEL" -fill black +opaque red -format '%@' info: \
    2>/dev/null | sed -n 's/^\([1-9][0-9]*\)x\([1-9][0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\1 \2 \3 \4/p'
}

# pixel X Y: "R G B" of a screen point in the last screenshot.
pixel() {
  convert "$SHOT" -crop "1x1+$1+$2" -depth 8 txt:- |
    sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p'
}

# The page's main-menu panel is 1320 x 600: its aspect, in thousandths.
PANEL_ASPECT=2200

# The real-window tests' keyboard check (no key held down in the X server, key repeat off, so
# that the server delivers exactly the keys sent), built from its source once.
KEYBOARD_READY=$WORK_DIR/keyboard_ready.$$
keyboard_ready() {
  if [ ! -x "$KEYBOARD_READY" ]; then
    "${CXX:-c++}" -std=c++20 -O1 -o "$KEYBOARD_READY" "$(dirname "$0")/../e2e/keyboard_ready.cpp" \
      -lX11 || fail "cannot build keyboard_ready"
  fi
  local held
  held=$("$KEYBOARD_READY" 2>&1) || fail "before $WHAT: $held"
}

# run_menu NAME: starts the lesson and checks its main menu and the keys that leave it.
run_menu() {
  local name=$1 _ box=""
  keyboard_ready
  start_program "$name"
  for _ in $(seq 100); do
    kill -0 "$PROGRAM_PID" 2>/dev/null ||
      fail "$WHAT: ended before its main menu showed: $(head -c 2000 "$PROGRAM_STDERR")"
    screenshot
    box=$(panel_box)
    [ -z "$box" ] || break
    sleep 0.1
  done
  [ -n "$box" ] || fail "$WHAT: no main menu panel within 10 s"
  # The compositor gives the window the keyboard when it activates it, which on a busy machine
  # can come seconds after the first frame: keys sent before are lost. An active window's title
  # bar (libdecor's, right under weston's panel of 32 units) is near-black; an inactive one grey.
  for _ in $(seq 100); do
    [ "$(pixel $((10 * SCALE)) $((44 * SCALE)))" = "8 7 6" ] && break
    sleep 0.1
    screenshot
  done
  [ "$(pixel $((10 * SCALE)) $((44 * SCALE)))" = "8 7 6" ] ||
    fail "$WHAT: its window was not activated within 10 s (title bar: $(pixel $((10 * SCALE)) $((44 * SCALE))))"
  local shown_ms=$(($(now_ms) - START_MS))
  local rest=$((2000 - shown_ms))
  ((rest <= 0)) || sleep "$(printf '%d.%03d' $((rest / 1000)) $((rest % 1000)))"
  kill -0 "$PROGRAM_PID" 2>/dev/null ||
    fail "$WHAT: not running 2 s after its start: $(head -c 2000 "$PROGRAM_STDERR")"

  # The panel, once drawn whole: inside the output, at the page's aspect, not a sliver.
  screenshot
  box=$(panel_box)
  [ -n "$box" ] || fail "$WHAT: the main menu's panel went away"
  read -r bw bh bx by <<<"$box"
  output_window
  local ow=$OUTPUT_W oh=$OUTPUT_H ox=$OUTPUT_X oy=$OUTPUT_Y
  ((bx >= ox && by >= oy && bx + bw <= ox + ow && by + bh <= oy + oh)) ||
    fail "$WHAT: the panel (${bw}x$bh+$bx+$by) is not wholly inside the output (${ow}x$oh+$ox+$oy)"
  local aspect=$((bw * 1000 / bh))
  ((aspect >= PANEL_ASPECT - 25 && aspect <= PANEL_ASPECT + 25)) ||
    fail "$WHAT: the panel is ${bw}x$bh, aspect $aspect/1000, not the page's $PANEL_ASPECT/1000"
  ((bw * 2 >= ow)) || fail "$WHAT: the panel is ${bw} px wide in an output of $ow"
  echo "$WHAT: main menu after $shown_ms ms; panel ${bw}x$bh+$bx+$by in the output ${ow}x$oh"

  # 1 and Enter: the first item's page replaces the menu (the panel's middle no longer shows it).
  local cx=$((bx + bw / 2)) cy=$((by + bh / 2))
  xdotool key --delay 30 1 Return
  for _ in $(seq 100); do
    screenshot
    local shown
    shown=$(pixel "$cx" "$cy")
    [ -n "$shown" ] || fail "$WHAT: no pixel read at ($cx, $cy)"
    [ "$shown" != "10 30 75" ] && return 0
    sleep 0.1
  done
  fail "$WHAT: the keys 1 and Enter did not leave the main menu (at ($cx, $cy): $(pixel "$cx" "$cy"))"
}

# one_line PATTERN: fails unless stderr is exactly one line matching the bash pattern and stdout
# is empty.
one_line() {
  local lines line
  lines=$(wc -l <"$PROGRAM_STDERR")
  line=$(head -n 1 "$PROGRAM_STDERR")
  # shellcheck disable=SC2053 # a pattern
  [[ $lines -eq 1 && $line == $1 ]] ||
    fail "$WHAT: stderr is not the one line expected ($1): $(head -c 2000 "$PROGRAM_STDERR")"
  [ ! -s "$WORK_DIR/$NAME.$$.stdout" ] || fail "$WHAT: wrote to stdout"
}

if [ "$MODE" = seatless ]; then
  start_weston headless-backend.so
  for NAME in "${PROGRAMS[@]}"; do
    WHAT="$NAME on a compositor without a seat"
    start_program "$NAME"
    wait_end 10
    ((STATUS == 1)) || fail "$WHAT: exit status $STATUS, expected 1"
    one_line "$NAME: cannot open a window: the display (WAYLAND_DISPLAY=$SOCKET) offers no seat, so no keyboard; start the lesson from a desktop session with a keyboard"
    echo "$WHAT: $(cat "$PROGRAM_STDERR")"
  done
  stop_weston
  exit 0
fi

# In a sanitizer build the window brings the system's windowing and GL libraries, some of which
# keep memory to the end; the leak check belongs to the tests on the test backends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
OUTPUT=(--width=$((1600 / SCALE)) --height=$((900 / SCALE)) --scale="$SCALE")
for NAME in "${PROGRAMS[@]}"; do
  start_weston x11-backend.so "${OUTPUT[@]}"
  WHAT="$NAME at scale $SCALE (SIGTERM)"
  run_menu "$NAME"
  kill -TERM "$PROGRAM_PID"
  wait_end 5
  ((STATUS == 0)) || fail "$WHAT: exit status $STATUS, expected 0: $(head -c 2000 "$PROGRAM_STDERR")"
  [ ! -s "$PROGRAM_STDERR" ] || fail "$WHAT: wrote to stderr: $(head -c 2000 "$PROGRAM_STDERR")"
  echo "$WHAT: status 0, nothing on stderr"
  stop_weston

  start_weston x11-backend.so "${OUTPUT[@]}"
  WHAT="$NAME at scale $SCALE (compositor ended)"
  run_menu "$NAME"
  stop_weston
  wait_end 5
  ((STATUS == 1)) || fail "$WHAT: exit status $STATUS, expected 1: $(head -c 2000 "$PROGRAM_STDERR")"
  one_line "$NAME: lost the display (WAYLAND_DISPLAY=$SOCKET): *"
  echo "$WHAT: status 1, $(cat "$PROGRAM_STDERR")"
done
