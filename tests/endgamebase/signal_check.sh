#!/bin/sh
# endgamebase on a terminal (a detached tmux session), waiting for a key at
# its menu (the terminal in raw mode): each signal that ends it, the fault
# signals sent from outside among them, gives the terminal its modes back and
# ends the program as the signal does.
# Usage: signal_check.sh ENDGAMEBASE WORK-FOLDER
set -u
program=$1 work=$2
fail() { echo "FAIL: $*"; exit 1; }
. "$(dirname "$0")/../support/tmux.sh"

# Whether the terminal has left the line mode it had before the program.
raw_mode() { ! stty -g <"$(tmux_cmd display -p "#{pane_tty}")" | cmp -s - "$folder/modes_before"; }

for signal in USR1 USR2 ALRM VTALRM XFSZ PIPE TERM ABRT SEGV BUS FPE ILL; do
  folder=$work/$signal
  rm -rf "$folder" && mkdir -p "$folder" || exit 1
  tmux_start 80 30 "$folder" \
    "ulimit -c 0; stty -g >modes_before; sh -c 'echo \$\$ >pid; exec \"\$0\" 2>errors.txt' '$program'; echo \$? >status; stty -g >modes_after; sleep 60" ||
    fail "tmux did not start"
  eventually shows_count 1 "Zifferntaste" || fail "$signal: no menu"
  # The menu is written before the key is read: wait until raw mode is on.
  eventually raw_mode ||
    fail "$signal: the terminal never left its line mode"
  kill -s "$signal" "$(cat "$folder/pid")"
  eventually [ -s "$folder/modes_after" ] || fail "$signal: endgamebase did not end"
  status=$(cat "$folder/status")
  [ "$status" -gt 128 ] && [ "$(kill -l $((status - 128)))" = "$signal" ] || fail "$signal: status $status"
  cmp -s "$folder/modes_before" "$folder/modes_after" || fail "$signal: the terminal modes were not restored"
done
echo "endgamebase restores the terminal on every ending signal"
