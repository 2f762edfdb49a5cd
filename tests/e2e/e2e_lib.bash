# Shared helpers of the real-window tests (sourced by the *.sh scripts; not a test itself).
# Each script is run under xvfb-run with two arguments: the directory of the lesson programs and a
# work directory for its files.

set -euo pipefail

BIN_DIR=$1
WORK_DIR=$2
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
mkdir -p "$WORK_DIR"

# In a sanitizer build the real window brings the system's windowing libraries (X11, D-Bus,
# fontconfig, drivers), some of which keep memory to the end; the leak check belongs to the unit
# tests, which run the same program code on the test backends.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The screenshots' file: one per script and process, as copies of a test may run side by side
# with one work directory.
SHOT_FILE=$WORK_DIR/$(basename "$0" .sh).$$.xwd

# At exit: the program under test, if it still runs, is killed; a stream of keys still being sent
# runs to its end (key_stream); the kept screenshots become PNG (keep) and the screenshot file
# goes; then whatever a script adds to CLEANUP (a command run at exit, for example one that stops
# a helper it started).
PROGRAM_PID=""
KEY_STREAM_PID=""
KEPT=()
CLEANUP=":"
cleanup() {
  [ -z "$PROGRAM_PID" ] || kill -KILL "$PROGRAM_PID" 2>/dev/null || true
  [ -z "$KEY_STREAM_PID" ] || wait "$KEY_STREAM_PID" 2>/dev/null || true
  local kept
  for kept in "${KEPT[@]}"; do
    "$BIN_DIR/../tools/xwd2png" "$WORK_DIR/$kept.$$.kept.xwd" "$WORK_DIR/$kept.png" || true
    rm -f "$WORK_DIR/$kept.$$.kept.xwd"
  done
  rm -f "$SHOT_FILE"
  eval "$CLEANUP"
}
trap cleanup EXIT

# fail MESSAGE: ends the test with the message. When the program under test has ended meanwhile,
# the message adds its exit status and its stderr; when it still runs, what it wrote to stderr so
# far.
fail() {
  local message=$*
  if [ -n "$PROGRAM_PID" ]; then
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then
      [ ! -s "$PROGRAM_STDERR" ] ||
        message+="; $PROGRAM_NAME still runs, its stderr so far: $(head -c 2000 "$PROGRAM_STDERR")"
    else
      reap_program
      message+="; $PROGRAM_NAME had ended: $(exit_report)"
    fi
  fi
  echo "FAIL: $message" >&2
  exit 1
}

# reap_program: the exit status of the program under test, which has ended (EXIT_STATUS).
reap_program() {
  EXIT_STATUS=0
  wait "$PROGRAM_PID" || EXIT_STATUS=$?
  PROGRAM_PID=""
}

# exit_report: the reaped program's exit status and its stderr, for a failure's message.
exit_report() {
  local how="exit status $EXIT_STATUS"
  ((EXIT_STATUS <= 128)) || how+=" (signal $((EXIT_STATUS - 128)))"
  if [ -s "$PROGRAM_STDERR" ]; then
    echo "$how, stderr: $(head -c 2000 "$PROGRAM_STDERR")"
  else
    echo "$how, nothing on stderr"
  fi
}

now_ms() { date +%s%3N; }

# find_window PID TITLE SECONDS: the visible window named TITLE of the process PID (WINDOW), once
# it shows; fails when the process ends first or no such window shows within SECONDS. Looked for
# every 50 ms (xdotool search --sync looks every 500 ms, all of it in the run's time).
find_window() {
  local pid=$1 title=$2 limit=$3 start
  start=$(now_ms)
  WINDOW=""
  until WINDOW=$(xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" | head -n 1) &&
    [ -n "$WINDOW" ]; do
    kill -0 "$pid" 2>/dev/null || fail "$title ended before its window showed"
    (($(now_ms) - start <= limit * 1000)) || fail "no window named $title within $limit s"
    sleep 0.05
  done
}

# start_program NAME: starts the lesson in the background (PROGRAM_PID, its stderr in
# PROGRAM_STDERR), waits for its window (WINDOW) to show and gives it the keyboard focus. The X
# server's keyboard must have no key held down (keyboard_ready.cpp); the window is looked for by
# the process id too, so that no window of an earlier run can stand in for it.
start_program() {
  local name=$1 held
  x_tool keyboard_ready
  held=$("$WORK_DIR/keyboard_ready" 2>&1) || fail "before $name starts: $held"
  START_MS=$(now_ms)
  PROGRAM_NAME=$name
  PROGRAM_STDERR=$WORK_DIR/$name.$$.stderr  # tests may run side by side
  "$BIN_DIR/$name" 2>"$PROGRAM_STDERR" &
  PROGRAM_PID=$!
  find_window "$PROGRAM_PID" "${name^}" 10
  xdotool windowfocus --sync "$WINDOW" || fail "cannot give the window the keyboard focus"
  window_geometry
}

# keys KEY...: xdotool key names (1, Return, Left, x ...), sent in order to the focused window.
# Every key sent is also kept in WALK, for close_at_random to replay.
WALK=()
keys() {
  WALK+=("$@")
  xdotool key --delay 30 "$@" || fail "xdotool could not send the keys $*"
}

# key_stream KEY...: sends the keys in the background, 15 ms a key (KEY_STREAM_PID), while the
# script goes on; key_stream_end waits for its last key. A stream is never stopped halfway: a
# stop between a key's press and its release would leave the key held down in the X server.
key_stream() {
  xdotool key --delay 15 "$@" >/dev/null &
  KEY_STREAM_PID=$!
}

key_stream_end() {
  local status=0
  wait "$KEY_STREAM_PID" || status=$?
  KEY_STREAM_PID=""
  ((status == 0)) || fail "xdotool could not send a stream of keys (exit status $status)"
}

# wait_exit SECONDS: waits for the program to end; fails unless it ends in time with status 0 and
# nothing on stderr (whose file then goes).
wait_exit() {
  local limit=$1 waited=0
  while kill -0 "$PROGRAM_PID" 2>/dev/null; do
    if ((waited >= limit * 10)); then
      fail "the program did not end within $limit s"
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  reap_program
  [ "$EXIT_STATUS" -eq 0 ] && [ ! -s "$PROGRAM_STDERR" ] ||
    fail "$PROGRAM_NAME ended with $(exit_report); expected status 0 and nothing on stderr"
  rm -f "$PROGRAM_STDERR"
}

# x_tool NAME: WORK_DIR/NAME, a small X client of the tests, built from NAME.cpp beside this file
# (once, and again when the source is newer).
x_tool() {
  local tool=$WORK_DIR/$1
  if [ ! -x "$tool" ] || [ "$HERE/$1.cpp" -nt "$tool" ]; then
    # Built under a name of its own and moved, as other tests may be building it too.
    "${CXX:-c++}" -std=c++20 -O1 -o "$tool.$$" "$HERE/$1.cpp" -lX11 || fail "cannot build $1"
    mv -f "$tool.$$" "$tool"
  fi
}

# build_closer: CLOSER, a tool that asks a window to close as a window manager does when its
# close button is clicked (WM_DELETE_WINDOW).
build_closer() {
  x_tool close_window
  CLOSER=$WORK_DIR/close_window
}

# window_geometry: where the window shows the page. It scales the 1366 x 768 page to its size,
# keeping the aspect, centred: a page point x maps to WIN_X + PAGE_X0 + x * SCALE_NUM / SCALE_DEN.
window_geometry() {
  local geometry ww wh
  geometry=$(xdotool getwindowgeometry --shell "$WINDOW") || fail "no geometry of window $WINDOW"
  WIN_X=$(sed -n 's/^X=//p' <<<"$geometry")
  WIN_Y=$(sed -n 's/^Y=//p' <<<"$geometry")
  ww=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
  wh=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
  if ((ww * 768 <= wh * 1366)); then
    SCALE_NUM=$ww SCALE_DEN=1366
  else
    SCALE_NUM=$wh SCALE_DEN=768
  fi
  PAGE_X0=$(((ww - 1366 * SCALE_NUM / SCALE_DEN) / 2))
  PAGE_Y0=$(((wh - 768 * SCALE_NUM / SCALE_DEN) / 2))
}

# screenshot FILE: the whole screen as xwd (32 bits a pixel, as Xvfb gives); reads its header
# for page_pixel.
screenshot() {
  SHOT=$1
  xwd -root -silent -out "$SHOT" || fail "xwd could not take a screenshot"
  # The header's big-endian words: 0 header size, 7 byte order, 12 bytes per line, 19 colours.
  local -a h
  read -r -a h <<<"$(od -An -tu1 -N80 -v "$SHOT" | tr '\n' ' ')"
  local -a w
  local i
  for i in 0 7 12 19; do
    w[i]=$((h[i * 4] << 24 | h[i * 4 + 1] << 16 | h[i * 4 + 2] << 8 | h[i * 4 + 3]))
  done
  SHOT_BASE=$((w[0] + w[19] * 12))
  SHOT_ORDER=${w[7]}
  SHOT_BPL=${w[12]}
}

# page_pixel X Y: "R G B" of the page point (X, Y) in the last screenshot.
page_pixel() {
  local x=$((WIN_X + PAGE_X0 + (2 * $1 + 1) * SCALE_NUM / (2 * SCALE_DEN)))
  local y=$((WIN_Y + PAGE_Y0 + (2 * $2 + 1) * SCALE_NUM / (2 * SCALE_DEN)))
  local -a p
  read -r -a p <<<"$(od -An -tu1 -j $((SHOT_BASE + y * SHOT_BPL + x * 4)) -N4 "$SHOT")"
  if ((SHOT_ORDER == 0)); then
    echo "${p[2]} ${p[1]} ${p[0]}"
  else
    echo "${p[1]} ${p[2]} ${p[3]}"
  fi
}

# check_pixel X Y "R G B" WHAT: fails unless the page point shows that colour in the last
# screenshot.
check_pixel() {
  local got
  got=$(page_pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4 at ($1, $2): $got, expected $3"
}

# screenshot_when FILE X Y "R G B": takes screenshots until the page point shows that colour
# (for up to 10 s), so that a check follows the drawing it waits for.
screenshot_when() {
  local _
  for _ in $(seq 100); do
    screenshot "$1"
    [ "$(page_pixel "$2" "$3")" = "$4" ] && return 0
    sleep 0.1
  done
}

# wait_pixel X Y "R G B" WHAT: screenshots into SHOT_FILE until the page point shows the colour
# (the program draws while xdotool goes on), then the check.
wait_pixel() {
  screenshot_when "$SHOT_FILE" "$1" "$2" "$3"
  check_pixel "$@"
}

# keep NAME: the last screenshot as NAME.png beside the test's files, where the converter is
# built. The conversion waits for the end of the test (cleanup), out of the time a program runs.
keep() {
  if [ -x "$BIN_DIR/../tools/xwd2png" ]; then
    cp "$SHOT" "$WORK_DIR/$1.$$.kept.xwd" || fail "cannot keep the screenshot as $1"
    KEPT+=("$1")
  fi
}

# seed_random: seeds bash's RANDOM with E2E_SEED when it is set, from the clock otherwise, and
# prints the seed (SEED), so that a failing run can be repeated.
seed_random() {
  SEED=${E2E_SEED:-$(($(date +%s%N) / 1000 % 32768))}
  RANDOM=$SEED
  echo "seed $SEED (E2E_SEED=$SEED repeats it)"
}

# sleep_ms MS: sleeps MS (0 to 999) milliseconds.
sleep_ms() {
  sleep "$(printf '0.%03d' "$1")"
}

# walk_end: the walk that `keys` kept so far is the one close_at_random replays; the keys that
# follow (those that end the program through its menus) are not part of it.
WALK_LEN=""
walk_end() {
  WALK_LEN=${#WALK[@]}
}

# close_at_random NAME: starts the program E2E_CLOSES times (8 unless set) and ends each run by a
# close request (CLOSER, a window manager's close button) at a random moment of the walk kept up
# to walk_end. Odd runs type a random number of the walk's first keys, wait 0 to 400 ms and
# close; even runs send the whole walk in the background (key_stream), 15 ms a key, and close 0 to
# 400 ms after the window shows, mostly while keys are still arriving; the rest of the stream
# goes on after the program has ended, to its end, before the next run starts. Every run must end
# within 10 s with status 0 and nothing on stderr. The seed is printed; E2E_SEED repeats the
# choices.
close_at_random() {
  local name=$1 count=${E2E_CLOSES:-8}
  [ -n "$WALK_LEN" ] || fail "close_at_random: walk_end did not mark the walk's end"
  local -a walk=("${WALK[@]:0:WALK_LEN}")
  [ -n "${CLOSER:-}" ] || build_closer
  [ -n "${SEED:-}" ] || seed_random
  local i typed delay how arriving=0
  for ((i = 1; i <= count; i++)); do
    delay=$((RANDOM % 401))
    typed=$((RANDOM % (${#walk[@]} + 1)))
    start_program "$name"
    if ((i % 2)); then
      ((typed == 0)) || xdotool key --delay 30 "${walk[@]:0:typed}" ||
        fail "$name close $i: xdotool could not send the keys"
      how="after $typed of the walk's ${#walk[@]} keys and $delay ms"
    else
      key_stream "${walk[@]}"
      how="$delay ms into a stream of the walk's ${#walk[@]} keys"
    fi
    sleep_ms "$delay"
    if [ -n "$KEY_STREAM_PID" ] && kill -0 "$KEY_STREAM_PID" 2>/dev/null; then
      how="$how, keys still arriving"
      arriving=$((arriving + 1))
    fi
    echo "$name close $i: a close request $how"
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$name close $i: the program ended before the close request"
    "$CLOSER" "$WINDOW" || fail "$name close $i: the close request was not sent"
    wait_exit 10
    [ -z "$KEY_STREAM_PID" ] || key_stream_end
  done
  echo "$name: $count of $count closes ended with status 0 and nothing on stderr ($arriving while keys were arriving)"
}
