# tmux.sh, sourced by the checks that run a program on a terminal: each
# terminal a detached tmux session on a server of the check's own, and what
# the terminal shows. Ends the check with status 77 (skipped) without tmux.
# $tmux_folder holds the servers' sockets and serves the check as a scratch
# folder; the server and the folder go when the check exits.
command -v tmux >/dev/null 2>&1 || { echo "skipped: tmux is not installed"; exit 77; }
tmux_folder=$(mktemp -d)
tmux_servers=0
tmux_socket=$tmux_folder/tmux0.socket
trap 'tmux_stop; rm -rf "$tmux_folder"' EXIT
# A check without a fail of its own counts its failures and goes on.
failures=0
if ! command -v fail >/dev/null 2>&1; then
  fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
  }
fi

# tmux with the current server.
tmux_cmd() { tmux -S "$tmux_socket" "$@"; }
tmux_stop() { tmux_cmd kill-server 2>/dev/null; }

# tmux_start COLUMNS ROWS FOLDER COMMAND: a terminal of that size running the
# shell command in FOLDER, on a new server (one that is told to end may still
# answer a while); false when tmux does not start.
tmux_start() {
  tmux_stop
  tmux_servers=$((tmux_servers + 1))
  tmux_socket=$tmux_folder/tmux$tmux_servers.socket
  tmux_cmd -f /dev/null new-session -d -x "$1" -y "$2" -c "$3" "$4"
}

# tmux_shell COLUMNS ROWS: a terminal with a plain bash at its prompt "$ " in
# the current folder.
tmux_shell() {
  tmux_start "$1" "$2" "$PWD" "env PS1='$ ' bash --norc --noprofile" || { echo "tmux did not start"; exit 1; }
  wait_visible '^\$'
}

keys() { tmux_cmd send-keys "$@"; }
# The visible screen as text; capture-pane's options add to it (-S -200 the
# history, -e the colours, -E the last row).
pane() { tmux_cmd capture-pane -p "$@" 2>/dev/null; }

# eventually COMMAND...: true as soon as the command succeeds, false when it
# has not within 20 s.
eventually() {
  for _ in $(seq 200); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# shows_count N PATTERN [OPTIONS]: whether at least N lines of the screen (as
# pane with OPTIONS gives it) match PATTERN (grep).
shows_count() {
  tmux_count=$1 tmux_pattern=$2
  shift 2
  [ "$(pane "$@" | grep -c -- "$tmux_pattern")" -ge "$tmux_count" ]
}

# Waits until the screen shows the pattern in at least N lines (wait_count N
# PATTERN: the screen with its history; wait_visible PATTERN: the visible
# screen, once); else the check ends as failed with what the screen shows.
tmux_wait() {
  eventually shows_count "$@" && return 0
  echo "FAIL: '$2' not shown $1 times:"
  shift 2
  pane "$@" | grep -v '^$' | tail -15
  exit 1
}
wait_count() { tmux_wait "$1" "$2" -S -200; }
wait_visible() { tmux_wait 1 "$1"; }
