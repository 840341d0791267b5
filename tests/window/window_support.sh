# Shell functions of the window checks, sourced after `bin` is set:
# skip, fail, a virtual X server of the check's own, chess started in it
# with the keyboard, and the check of how chess ends. Each check runs in a
# fresh temporary folder that is removed on exit.

skip() {
  echo "skipped: $*"
  exit 77
}
fail() {
  echo "FAILED: $*"
  exit 1
}

work=$(mktemp -d)
xvfb="" chess=""
cleanup() {
  [ -n "$chess" ] && kill "$chess" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A server of its own on the first free display number (a new one at every
# call); DISPLAY names it.
start_xvfb() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -f "$work/display.txt"
  Xvfb -displayfd 3 -screen 0 1400x1100x24 -nolisten tcp 3>"$work/display.txt" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$work/display.txt" ] && break
    sleep 0.1
  done
  [ -s "$work/display.txt" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display.txt")"
  unset WAYLAND_DISPLAY SDL_VIDEODRIVER
  # Leaks of the X and SDL libraries are not the program's.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
}

# Starts chess (with the environment settings given as arguments) and waits
# until its window is shown and has the keyboard; `window` names it.
start_chess() {
  env "$@" "$bin/chess" >chess.log 2>&1 &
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
