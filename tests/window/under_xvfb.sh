#!/usr/bin/env bash
# under_xvfb.sh <command> [argument...]: runs the command with DISPLAY set to
# a virtual X server of its own and ends with its status; 77 (skipped)
# without Xvfb.
set -u
command -v Xvfb >/dev/null 2>&1 || {
  echo "skipped: Xvfb is not installed"
  exit 77
}
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$work/display.txt" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display.txt" ] && break
  sleep 0.1
done
[ -s "$work/display.txt" ] || {
  echo "FAILED: Xvfb did not start: $(cat "$work/xvfb.log")"
  exit 1
}
export DISPLAY=":$(head -n 1 "$work/display.txt")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy
# Leaks of the X and SDL libraries are not the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
"$@"
