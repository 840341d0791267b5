# tmux_session.sh, sourced by the terminal checks of endgamebase: a shell in a
# detached tmux session, and what it shows. The sourcing script continues in
# a fresh work folder; the server and the folder go when it exits. Exit status
# 77 (skipped) without tmux.
command -v tmux >/dev/null 2>&1 || { echo "skipped: tmux is not installed"; exit 77; }
work=$(mktemp -d)
sessions=0
socket=$work/tmux0.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# start_shell COLUMNS ROWS: a new session "keys" with a plain bash in it, on a
# server of its own (a server that is told to end may still answer a while).
start_shell() {
  tmux -S "$socket" kill-server 2>/dev/null
  sessions=$((sessions + 1))
  socket=$work/tmux$sessions.socket
  tmux -S "$socket" -f /dev/null new-session -d -s keys -x "$1" -y "$2" "env PS1='$ ' bash --norc --noprofile" ||
    { echo "tmux did not start"; exit 1; }
  wait_count 1 '^\$'
}
# The screen with its history, and the visible screen alone.
screen() { tmux -S "$socket" capture-pane -p -t keys -S -200; }
visible() { tmux -S "$socket" capture-pane -p -t keys; }
# Waits until the screen shows $2 at least $1 times.
wait_count() {
  for _ in $(seq 50); do
    [ "$(screen | grep -c -- "$2")" -ge "$1" ] && return 0
    sleep 0.1
  done
  fail "'$2' not shown $1 times:"
  screen | grep -v '^$' | tail -15
  exit 1
}
keys() { tmux -S "$socket" send-keys -t keys "$@"; }
