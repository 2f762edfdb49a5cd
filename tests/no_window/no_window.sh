#!/usr/bin/env bash
# The four lesson programs started where no window a person can see can open: each must write one
# line to stderr that says why and what to do, nothing to stdout, and end with status 1 at once
# (it draws nothing and waits for nothing). Argument: the directory of the lesson programs.
#
# Cases: no display at all (as over SSH or on a text console), a display that does not answer,
# and, when DISPLAY is set (ctest runs this under xvfb-run), SDL_VIDEODRIVER naming a driver that
# draws nowhere while a display exists. The sanitizer settings of the caller stay in force, so a
# leak on this way out is a second line on stderr and fails the case.
set -euo pipefail

BIN_DIR=$1
PROGRAMS=(ardwyn belvane corlith dravik)
DESKTOP="; start the lesson from a desktop session"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A display number with no X server behind it (below the 99 from which xvfb-run -a counts).
free_display() {
  local n=50
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo ":$n"
}

# Each case: the env(1) arguments that make its environment | the cause the line must give (a
# bash pattern: the wayland alternative is there only when SDL has the wayland driver).
NO_DISPLAY="-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER"
DEAD=$(free_display)
CASES=(
  "$NO_DISPLAY -u XDG_RUNTIME_DIR|no display (neither DISPLAY nor WAYLAND_DISPLAY is set)$DESKTOP"
  "$NO_DISPLAY XDG_RUNTIME_DIR=$WORK|no display (neither DISPLAY nor WAYLAND_DISPLAY is set)$DESKTOP"
  "-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=$DEAD|no connection to the display (DISPLAY=$DEAD)$DESKTOP"
)
if [ -n "${DISPLAY:-}" ]; then
  for driver in offscreen dummy evdev KMSDRM; do
    CASES+=("-u WAYLAND_DISPLAY SDL_VIDEODRIVER=$driver|SDL_VIDEODRIVER=$driver names no video driver that shows a window; unset SDL_VIDEODRIVER or set it to x11@(| or wayland)")
  done
else
  echo "DISPLAY is not set: the drivers that draw nowhere are not tried beside a display"
fi

shopt -s extglob
runs=0 slowest=0
for c in "${CASES[@]}"; do
  env_args=${c%%|*} cause=${c#*|}
  for program in "${PROGRAMS[@]}"; do
    what="$program with env $env_args"
    status=0
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # env_args is a list of words
    timeout -k 2 10 env $env_args "$BIN_DIR/$program" >"$WORK/out" 2>"$WORK/err" </dev/null ||
      status=$?
    ms=$((($(date +%s%N) - start) / 1000000))
    ((ms <= slowest)) || slowest=$ms
    ((status != 124 && status != 137)) || fail "$what: still running after 10 s"
    ((status == 1)) || fail "$what: exit status $status, expected 1; stderr: $(head -c 2000 "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$what: wrote to stdout: $(head -c 2000 "$WORK/out")"
    lines=$(wc -l <"$WORK/err")
    line=$(head -n 1 "$WORK/err")
    # shellcheck disable=SC2053 # the expected line is a pattern
    [[ $lines -eq 1 && $line == "$program: cannot open a window: "$cause ]] ||
      fail "$what: stderr is not the one line expected ($program: cannot open a window: $cause):
$(head -c 4000 "$WORK/err")"
    runs=$((runs + 1))
  done
done
echo "$runs runs: one line on stderr, nothing on stdout, status 1; the slowest ended after $slowest ms"
