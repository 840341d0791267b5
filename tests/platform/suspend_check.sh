#!/bin/sh
# suspend_check.sh CHESS: chess in a shell in tmux, alone and under a parent
# in its process group (as make run starts it). Control-Z gives the shell its
# terminal and its settings back; fg shows the board again and the program
# reads keys in its own mode. Exit status 77 (skipped) without tmux.
chess=$(realpath "$1")
. "$(dirname "$0")/../support/tmux.sh"
cd "$tmux_folder" || exit 1
tmux_shell 100 35
for start in "'$chess'" "sh -c \"'$chess'; true\""; do
  keys clear Enter
  keys "stty -a >before.txt; $start" Enter
  wait_visible "WEISS AM ZUG"
  keys C-z
  wait_visible "Stopped"
  keys "stty -a >stopped.txt; cmp -s before.txt stopped.txt && echo settings-restored" Enter
  wait_visible "^settings-restored"
  keys "fg; echo ended \$?" Enter
  wait_visible "WEISS AM ZUG"
  keys s Enter 1 Enter e2e4 Enter
  wait_visible "1 e2e4 [a-h][1-8][a-h][1-8]"
  keys x Enter
  wait_visible "^ended 0"
  keys "stty -a >after.txt; cmp -s before.txt after.txt && echo settings-kept" Enter
  wait_visible "^settings-kept"
done
echo "Control-Z and fg as expected"
