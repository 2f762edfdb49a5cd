#!/usr/bin/env bash
# Closing Ardwyn's window at any moment ends the program with status 0 and nothing on stderr,
# while every core is busy: 30 closes in a row, each at a random moment of one of four places
# (the main menu, a number being typed, a key wait, the reshaping scene while arrow keys arrive),
# by a close request (a window manager's close button) or by destroying the window (a desktop's
# force close, `xdotool windowclose`), the two in turn. E2E_SEED repeats a run.
source "$(dirname "$0")/e2e_lib.bash" "$@"

build_closer
x_tool keyboard_ready  # built before the load (start_program runs it)
seed_random

# The load: one busy loop per core, beside the program, for as long as the test runs.
burners=()
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  burners+=($!)
done
CLEANUP='kill "${burners[@]}" 2>/dev/null || true'

places=(menu number key_wait reshaping)
closes=30
for ((i = 1; i <= closes; i++)); do
  place=${places[RANDOM % 4]}
  if ((i % 2)); then how=request; else how=destroy; fi
  start_program ardwyn
  case $place in
    menu) ;;
    number) keys 1 ;;
    key_wait) keys 1 Return ;;
    reshaping)
      keys 1 Return x 1 Return x
      # Arrow keys keep coming while the window closes: the close lands in a redraw or a poll.
      key_stream Left Up Right Down Left Up Right Down Left Up Right Down Left Up Right Down
      ;;
  esac
  sleep_ms $((RANDOM % 400))
  if [ "$how" = request ]; then
    "$CLOSER" "$WINDOW" || fail "close $i: the close request was not sent"
  else
    xdotool windowclose "$WINDOW" || fail "close $i: xdotool windowclose"
  fi
  wait_exit 10
  [ -z "$KEY_STREAM_PID" ] || key_stream_end
  echo "close $i: $how at the $place, status 0"
done
echo "$closes of $closes closes ended with status 0"
