#!/usr/bin/env bash
# chess in a window on a virtual X server: keys typed with xdotool, the
# window captured with xwd and compared pixel for pixel (after scaling) with
# the headless device's screen after the same keys. Exit status 77 (skipped)
# without the window device or without Xvfb, xdotool and xwd.
# Usage: window_test.sh <bin folder> <window_reference> <capture_compare> <window built: 0|1>
#        <send_close or -> [--screenshot out.png]
# --screenshot also saves the window after level 1 and e2e4.
set -u
bin=$(realpath -m "$1") reference=$(realpath -m "$2") compare=$(realpath -m "$3") built=$4
send_close=$5
[ "$send_close" != - ] && send_close=$(realpath -m "$send_close")
shift 5
screenshot=""
[ "${1:-}" = --screenshot ] && screenshot=$(realpath -m "$2")

skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAILED: $*"
  exit 1
}
[ "$built" = 1 ] || skip "chess is built without the window device (no SDL2)"
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

work=$(mktemp -d)
xvfb="" chess=""
cleanup() {
  [ -n "$chess" ] && kill "$chess" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cp "$bin/pset.dat" "$bin/logo.dat" "$work/" || fail "no picture files in $bin"
cd "$work" || exit 1

# A server of its own on the first free display number.
Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>display.txt >xvfb.log 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s display.txt ] && break
  sleep 0.1
done
[ -s display.txt ] || fail "Xvfb did not start: $(cat xvfb.log)"
export DISPLAY=":$(head -n 1 display.txt)"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# A silent audio device: the bell neither sounds nor flashes the picture.
export SDL_AUDIODRIVER=dummy
# Leaks of the X and SDL libraries are not the program's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Ways to keep the terminal on a desktop: without a terminal around it, the
# program then refuses to start (status 1) instead of opening the window.
for setting in "DISPLAY=" "SDL_VIDEODRIVER=dummy" "SDL_VIDEODRIVER=offscreen" "DISPLAY=:999999"; do
  env "$setting" timeout 20 "$bin/chess" </dev/null >terminal.log 2>&1
  status=$?
  [ "$status" = 1 ] && grep -q "needs a terminal" terminal.log ||
    fail "with $setting chess did not keep to the terminal (status $status): $(cat terminal.log)"
done
echo "the terminal is kept with DISPLAY=, SDL_VIDEODRIVER=dummy or offscreen, and an unreachable display"

# Starts chess and waits until its window is shown and has the keyboard.
start_chess() {
  "$bin/chess" >chess.log 2>&1 &
  chess=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^chess$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no window appeared; chess said: $(cat chess.log)"
  # There is no window manager to give the window the keyboard.
  for _ in $(seq 50); do
    xdotool windowfocus --sync "$window" 2>/dev/null
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ] && return 0
    sleep 0.1
  done
  fail "the window does not get the keyboard"
}

# Waits until chess has ended and checks its status ($1), named by $2, and
# that it wrote nothing.
expect_end() {
  for _ in $(seq 300); do
    kill -0 "$chess" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$chess" 2>/dev/null && fail "$2 did not end chess"
  wait "$chess"
  local status=$?
  chess=""
  [ "$status" = "$1" ] || fail "$2 ended chess with status $status, not $1; it said: $(cat chess.log)"
  [ ! -s chess.log ] || fail "$2 ended chess, which wrote: $(head -5 chess.log)"
  echo "$2 ended chess with status $1"
}

start_chess

# Waits until the window shows what the headless device shows after the keys
# in the file $1, at scale factor $2.
expect_screen() {
  "$reference" "$1" expected.png || fail "the headless run of $1 failed"
  for _ in $(seq 100); do
    if xwd -silent -id "$window" -out window.xwd 2>/dev/null &&
      "$compare" window.xwd expected.png --factor "$2" >compare.log; then
      cat compare.log
      return 0
    fi
    sleep 0.1
  done
  cat compare.log
  [ -n "${WINDOW_TEST_KEEP:-}" ] && cp window.xwd expected.png "$WINDOW_TEST_KEEP/"
  fail "the window does not show the screen of $1"
}

if [ -n "$screenshot" ]; then
  # Level 1, then a move the computer answers.
  printf 's\r1\r' >keys1
  printf 's\r1\re2e4\r' >keys2
  xdotool type --delay 20 s
  xdotool key --delay 20 Return 1 Return
  expect_screen keys1 2
else
  # Level 1, then German letters and a Backspace on the move line.
  printf 's\r1\r\x84\xE1x\b\x99' >keys1
  xdotool type --delay 20 s
  xdotool key --delay 20 Return 1 Return adiaeresis ssharp x BackSpace shift+odiaeresis
  expect_screen keys1 2
  # Refused input (with the bell), then a move the computer answers.
  printf 's\r1\r\x84\xE1x\b\x99\re2e4\r' >keys2
  xdotool key --delay 20 Return
fi
xdotool type --delay 20 e2e4
xdotool key Return
expect_screen keys2 2
if [ -n "$screenshot" ]; then
  "$compare" window.xwd expected.png --save "$screenshot" >/dev/null || fail "cannot save $screenshot"
  echo "saved $screenshot"
fi

# Resized: the largest whole factor that fits, centred on black.
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1390 1000
expect_screen keys2 2
xdotool windowsize --sync "$window" 700 500
expect_screen keys2 1

# Control-C and Control-Break end the program at once with the break
# status, closing the window with status 0.
xdotool key ctrl+c
expect_end 130 Control-C
start_chess
xdotool key ctrl+Pause
expect_end 130 Control-Break
if [ "$send_close" != - ]; then
  start_chess
  "$send_close" "$window" || fail "cannot ask the window to close"
  expect_end 0 "Closing the window"
fi
echo "window test passed"
