#!/usr/bin/env bash
# bell_check.sh <bin folder> <window built: 0|1>: chess in a window on a
# virtual X server with a sound device that cannot be opened. Its bells fall
# back to the flash, and not a line reaches the terminal. Exit status 77
# (skipped) without the window device or without Xvfb and xdotool.
set -u
bin=$(realpath -m "$1") built=$2
skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAILED: $*"
  exit 1
}
[ "$built" = 1 ] || skip "chess is built without the window device (no SDL2)"
for tool in Xvfb xdotool; do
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
cd "$work" || exit 1

# A server of its own for each run.
start_xvfb() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f display.txt
  Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>display.txt >xvfb.log 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s display.txt ] && break
    sleep 0.1
  done
  [ -s display.txt ] || fail "Xvfb did not start: $(cat xvfb.log)"
  export DISPLAY=":$(head -n 1 display.txt)"
}
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Sound devices that do not exist, on every driver SDL may pick; without
# sound libraries at all the result is the same.
for audio in "" alsa pulseaudio; do
  start_xvfb
  SDL_AUDIODRIVER=$audio AUDIODEV=/dev/no-such-sound-device ALSA_CARD=99 "$bin/chess" >chess.log 2>&1 &
  chess=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^chess$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no window appeared; chess said: $(cat chess.log)"
  xdotool windowfocus --sync "$window"
  # Two refused lines, each with a bell; the key after each starts the next line.
  xdotool type --delay 20 zz
  xdotool key --delay 20 Return
  sleep 0.5
  xdotool type --delay 20 zz
  xdotool key --delay 20 Return
  sleep 0.5
  [ ! -s chess.log ] || fail "with SDL_AUDIODRIVER=$audio the bell wrote: $(head -5 chess.log)"
  kill -0 "$chess" 2>/dev/null || fail "with SDL_AUDIODRIVER=$audio chess ended: $(cat chess.log)"
  xdotool key ctrl+Pause
  for _ in $(seq 300); do
    kill -0 "$chess" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$chess" 2>/dev/null && fail "with SDL_AUDIODRIVER=$audio Control-Break did not end chess"
  wait "$chess"
  status=$?
  chess=""
  [ "$status" = 130 ] || fail "with SDL_AUDIODRIVER=$audio chess ended with status $status: $(cat chess.log)"
  [ ! -s chess.log ] || fail "with SDL_AUDIODRIVER=$audio chess wrote: $(head -5 chess.log)"
  echo "SDL_AUDIODRIVER=${audio:-(unset)}: two bells, no output"
done
