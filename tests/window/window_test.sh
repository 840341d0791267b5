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

source "$(dirname "$0")/window_support.sh"
[ "$built" = 1 ] || skip "chess is built without the window device (no SDL2)"
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

cp "$bin/pset.dat" "$bin/logo.dat" "$work/" || fail "no picture files in $bin"
cd "$work" || exit 1

start_xvfb
# A silent audio device: the bell neither sounds nor flashes the picture.
export SDL_AUDIODRIVER=dummy

# Ways to keep the terminal on a desktop: without a terminal around it, the
# program then refuses to start (status 1) instead of opening the window.
for setting in "DISPLAY=" "SDL_VIDEODRIVER=dummy" "SDL_VIDEODRIVER=offscreen" "DISPLAY=:999999"; do
  env "$setting" timeout 20 "$bin/chess" </dev/null >terminal.log 2>&1
  status=$?
  [ "$status" = 1 ] && grep -q "needs a terminal" terminal.log ||
    fail "with $setting chess did not keep to the terminal (status $status): $(cat terminal.log)"
done
echo "the terminal is kept with DISPLAY=, SDL_VIDEODRIVER=dummy or offscreen, and an unreachable display"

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
