#!/bin/sh
# suspend_check.sh CHESS: chess in a shell in tmux, alone and under a parent
# in its process group (as make run starts it). Control-Z gives the shell its
# terminal and its settings back; fg shows the board again and the program
# reads keys in its own mode. Exit status 77 (skipped) without tmux.
chess=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "skipped: tmux is not installed"; exit 77; }
work=$(mktemp -d)
socket=$work/tmux.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
# Waits until the visible screen shows $1.
wait_for() {
  for _ in $(seq 100); do
    tmux -S "$socket" capture-pane -p -t suspend | grep -q -- "$1" && return 0
    sleep 0.1
  done
  echo "FAIL: the screen never showed '$1':"
  tmux -S "$socket" capture-pane -p -t suspend | grep -v '^$'
  exit 1
}
keys() { tmux -S "$socket" send-keys -t suspend "$@"; }

tmux -S "$socket" -f /dev/null new-session -d -s suspend -x 100 -y 35 "env PS1='$ ' bash --norc --noprofile" ||
  { echo "tmux did not start"; exit 1; }
wait_for '^\$'
for start in "'$chess'" "sh -c \"'$chess'; true\""; do
  keys clear Enter
  keys "stty -a >before.txt; $start" Enter
  wait_for "WEISS AM ZUG"
  keys C-z
  wait_for "Stopped"
  keys "stty -a >stopped.txt; cmp -s before.txt stopped.txt && echo settings-restored" Enter
  wait_for "^settings-restored"
  keys "fg; echo ended \$?" Enter
  wait_for "WEISS AM ZUG"
  keys s Enter 1 Enter e2e4 Enter
  wait_for "1 e2e4 [a-h][1-8][a-h][1-8]"
  keys x Enter
  wait_for "^ended 0"
  keys "stty -a >after.txt; cmp -s before.txt after.txt && echo settings-kept" Enter
  wait_for "^settings-kept"
done
echo "Control-Z and fg as expected"
