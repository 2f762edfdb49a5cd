#!/usr/bin/env bash
# The programs and tools on a machine without a Japanese font (FONTCONFIG_FILE names a
# configuration with Latin fonts only): each must write the one line that names the missing
# script and what to install, nothing to stdout, draw nothing and end with status 1 at once.
#
# Arguments: the directory of the lesson programs, the snapshot tool, and optionally a
# benchmark program. The window case runs where a display exists (ctest runs this under
# xvfb-run when it can), so that the refusal is seen to come before any window.
set -euo pipefail

BIN_DIR=$1
SNAPSHOT=$2
BENCH=${3:-}
PROGRAMS=(ardwyn belvane corlith dravik)
WHY="cannot draw the lessons' Japanese text: no installed font has its glyphs (kana and kanji); install a Japanese font (on Debian: apt-get install fonts-ipafont-gothic)"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[ -n "${FONTCONFIG_FILE:-}" ] || fail "FONTCONFIG_FILE is not set"

# refused WHAT NAME COMMAND...: the command ends at once with status 1 and "NAME: $WHY" as the
# only line on stderr.
runs=0
refused() {
  local what=$1 name=$2 status=0
  shift 2
  timeout -k 2 20 "$@" >"$WORK/out" 2>"$WORK/err" </dev/null || status=$?
  ((status != 124 && status != 137)) || fail "$what: still running after 20 s"
  ((status == 1)) || fail "$what: exit status $status, expected 1; stderr: $(head -c 2000 "$WORK/err")"
  [ ! -s "$WORK/out" ] || fail "$what: wrote to stdout: $(head -c 2000 "$WORK/out")"
  [ "$(cat "$WORK/err")" = "$name: $WHY" ] ||
    fail "$what: stderr is not the one line expected ($name: $WHY):
$(head -c 4000 "$WORK/err")"
  runs=$((runs + 1))
}

for program in "${PROGRAMS[@]}"; do
  refused "$program --offscreen" "$program" "$BIN_DIR/$program" --offscreen "1{enter}"
  if [ -n "${DISPLAY:-}" ]; then
    refused "$program in a window" "$program" "$BIN_DIR/$program"
  fi
done
[ -n "${DISPLAY:-}" ] || echo "DISPLAY is not set: the window case is not tried"

refused "snapshot" snapshot "$SNAPSHOT" belvane "" "$WORK/pictures" --last
[ ! -e "$WORK/pictures" ] || fail "snapshot: made its picture folder"

if [ -n "$BENCH" ]; then
  refused "$(basename "$BENCH")" "$(basename "$BENCH")" "$BENCH" --benchmark_min_time=0.01
fi
echo "$runs runs: the one line on stderr, nothing on stdout, status 1"
