#!/usr/bin/env bash
# Closing Ardwyn's window ends the program with status 0: once at the main menu's number prompt,
# and once in the reshaping scene while it waits for an arrow key.
source "$(dirname "$0")/e2e_lib.bash" "$@"

build_closer
closer=$CLOSER

# Each close is sent once the screen shows the place: the main menu's panel; square Q where the
# up arrow moved it (over a point that the start shape left white).
start_program ardwyn
wait_pixel 1000 500 "10 30 75" "the main menu's panel"
"$closer" "$WINDOW" || fail "close_window"
wait_exit 5

start_program ardwyn
keys 1 Return x 1 Return x Up
wait_pixel 600 360 "85 85 90" "square Q after the up arrow"
"$closer" "$WINDOW" || fail "close_window"
wait_exit 5
