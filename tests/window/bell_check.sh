#!/usr/bin/env bash
# bell_check.sh <bin folder> <window built: 0|1>: chess in a window on a
# virtual X server with a sound device that cannot be opened. Its bells fall
# back to the flash, and not a line reaches the terminal. Exit status 77
# (skipped) without the window device or without Xvfb and xdotool.
set -u
bin=$(realpath -m "$1") built=$2
source "$(dirname "$0")/window_support.sh"
[ "$built" = 1 ] || skip "chess is built without the window device (no SDL2)"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

cd "$work" || exit 1

# Sound devices that do not exist, on every driver SDL may pick; without
# sound libraries at all the result is the same.
for audio in "" alsa pulseaudio; do
  start_xvfb
  start_chess SDL_AUDIODRIVER="$audio" AUDIODEV=/dev/no-such-sound-device ALSA_CARD=99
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
  expect_end 130 "Control-Break with SDL_AUDIODRIVER=$audio"
  echo "SDL_AUDIODRIVER=${audio:-(unset)}: two bells, no output"
done
