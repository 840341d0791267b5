#!/bin/sh
# terminal_keys_check.sh ENDGAMEBASE: the program in a shell in tmux. A key of
# several bytes (a UTF-8 character, an escape sequence) is one key at "Beliebige
# Taste drücken" and at the menu, where it leaves nothing for the shell;
# Control-Z gives the shell its terminal settings back, and fg continues in the
# program's modes: a key without Enter at a key prompt, an echoed line at a
# square prompt. Exit status 77 (skipped) without tmux.
program=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "skipped: tmux is not installed"; exit 77; }
work=$(mktemp -d)
socket=$work/tmux.socket
trap 'tmux -S "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work" || exit 1
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
screen() { tmux -S "$socket" capture-pane -p -t keys -S -200; }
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
position() {
  keys e1 Enter
  keys e2 Enter
  keys e8 Enter
}

tmux -S "$socket" -f /dev/null new-session -d -s keys -x 100 -y 40 "env PS1='$ ' bash --norc --noprofile" ||
  { echo "tmux did not start"; exit 1; }
wait_count 1 '^\$'
keys "stty -a >before.txt; '$program'; echo ended" Enter
wait_count 1 "Zifferntaste"
keys 1
wait_count 1 "nig auf Feld:"
position
wait_count 1 "eingeben:"
keys Enter
wait_count 1 "Beliebige Taste"

# Control-Z at a key prompt, the settings seen by the shell, fg, then a key
# without Enter starts the next analysis.
keys C-z
wait_count 1 "Stopped"
keys "stty -a >stopped.txt; cmp -s before.txt stopped.txt && echo settings-restored" Enter
wait_count 2 "settings-restored"
keys fg Enter
sleep 0.3
keys x
wait_count 2 "nig auf Feld:"

# Control-Z at a square prompt; after fg the line is echoed and accepted.
keys C-z
wait_count 2 "Stopped"
keys fg Enter
sleep 0.3
position
wait_count 2 "Stellung: wKe1 wBe2 sKe8"
keys Enter

# Keys of several bytes at "Beliebige Taste drücken".
count=2
for key in ä Up F5 C-Right; do
  wait_count "$((count - 1))" "Beliebige Taste"
  if [ "$key" = ä ]; then keys -l "$key"; else keys "$key"; fi
  position
  count=$((count + 1))
  wait_count "$count" "Stellung: wKe1 wBe2 sKe8"
  keys Enter
done
wait_count "$((count - 1))" "Beliebige Taste"
keys x
wait_count 1 "Abbrechen: ENTER"
keys Enter
wait_count 2 "Zifferntaste"

# At the menu ä ends the program; nothing of it reaches the shell.
keys -l ä
wait_count 1 "^ended"
keys "echo \"[\$(cat)]\"" Enter
sleep 0.3
keys C-d
wait_count 1 '^\[\]$'
keys "stty -a >after.txt; cmp -s before.txt after.txt && echo settings-kept" Enter
wait_count 2 "settings-kept"

# Under a parent in its process group (as make starts it): Control-Z at the
# menu, fg, and a key without Enter still chooses.
keys clear Enter
sleep 0.3
tmux -S "$socket" clear-history -t keys
keys "sh -c \"'$program'; echo inner-ended\"" Enter
wait_count 1 "Zifferntaste"
keys C-z
wait_count 1 "Stopped"
keys "stty -a >stopped.txt; cmp -s before.txt stopped.txt && echo parent-settings-restored" Enter
wait_count 2 "parent-settings-restored"
keys fg Enter
sleep 0.3
keys 2
wait_count 1 "Endspiel KDK"
keys Enter
wait_count 1 "Zifferntaste"
keys 4
wait_count 1 "^inner-ended"
[ "$failures" -eq 0 ] && echo "keys, Control-Z and fg as expected" || exit 1
