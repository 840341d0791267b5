#!/usr/bin/env bash
# under_xvfb.sh <command> [argument...]: runs the command with DISPLAY set to
# a virtual X server of its own and ends with its status; 77 (skipped)
# without Xvfb.
set -u
source "$(dirname "$0")/window_support.sh"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed"
start_xvfb
export SDL_AUDIODRIVER=dummy
"$@"
