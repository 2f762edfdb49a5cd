#!/usr/bin/env bash
# Closing Ardwyn's window ends the program with status 0: once at the main menu's number prompt,
# and once in the reshaping scene while it waits for an arrow key.
source "$(dirname "$0")/e2e_lib.bash" "$@"

build_closer
closer=$CLOSER

start_program ardwyn
sleep 0.5
"$closer" "$WINDOW" || fail "close_window"
wait_exit 5

start_program ardwyn
keys 1 Return x 1 Return x Up
sleep 0.5
"$closer" "$WINDOW" || fail "close_window"
wait_exit 5
