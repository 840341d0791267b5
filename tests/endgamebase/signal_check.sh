#!/bin/sh
# endgamebase on a terminal (a detached tmux session), waiting for a key at
# its menu (the terminal in raw mode): each signal that ends it, the fault
# signals sent from outside among them, gives the terminal its modes back and
# ends the program as the signal does.
# Usage: signal_check.sh ENDGAMEBASE WORK-FOLDER
set -u
program=$1 work=$2
fail() { echo "FAIL: $*"; exit 1; }
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not available"
  exit 77
fi
run=0
socket=endgame-signal-$$-0
trap 'tmux -L "$socket" kill-server 2>/dev/null' EXIT

wait_for() {
  for _ in $(seq 1 100); do
    if eval "$1"; then return 0; fi
    sleep 0.2
  done
  return 1
}

for signal in USR1 USR2 ALRM VTALRM XFSZ PIPE TERM ABRT SEGV BUS FPE ILL; do
  folder=$work/$signal
  rm -rf "$folder" && mkdir -p "$folder" || exit 1
  tmux -L "$socket" kill-server 2>/dev/null
  run=$((run + 1))
  socket=endgame-signal-$$-$run
  tmux -L "$socket" new-session -d -x 80 -y 30 -c "$folder" \
    "ulimit -c 0; stty -g >modes_before; sh -c 'echo \$\$ >pid; exec \"\$0\" 2>errors.txt' '$program'; echo \$? >status; stty -g >modes_after; sleep 60" ||
    fail "tmux did not start"
  wait_for 'tmux -L "$socket" capture-pane -p | grep -q "Zifferntaste"' || fail "$signal: no menu"
  # The menu is written before the key is read: wait until raw mode is on.
  wait_for '! stty -g <"$(tmux -L "$socket" display -p "#{pane_tty}")" | cmp -s - "$folder/modes_before"' ||
    fail "$signal: the terminal never left its line mode"
  kill -s "$signal" "$(cat "$folder/pid")"
  wait_for '[ -s "$folder/modes_after" ]' || fail "$signal: endgamebase did not end"
  status=$(cat "$folder/status")
  [ "$status" -gt 128 ] && [ "$(kill -l $((status - 128)))" = "$signal" ] || fail "$signal: status $status"
  cmp -s "$folder/modes_before" "$folder/modes_after" || fail "$signal: the terminal modes were not restored"
done
echo "endgamebase restores the terminal on every ending signal"
