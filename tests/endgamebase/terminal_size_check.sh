#!/bin/sh
# terminal_size_check.sh ENDGAMEBASE: in a tmux terminal narrower or shorter
# than the menu (56 x 20) the program says so and ends with status 1 before it
# writes anything; a terminal of just that size shows the menu, and so does
# any terminal when the output is not the terminal. Exit status 77 (skipped)
# without tmux.
program=$(realpath "$1")
. "$(dirname "$0")/../support/tmux.sh"
cd "$tmux_folder" || exit 1
# run COLUMNS ROWS REDIRECTION [KEYS]: the program in a new terminal of that
# size; its status lands in status.txt, its errors in errors.txt.
run() {
  rm -f status.txt errors.txt
  tmux_shell "$1" "$2"
  keys "'$program' $3 2>errors.txt; echo \$? >status.txt" Enter
  [ -n "$4" ] && { wait_count 1 "Zifferntaste"; keys "$4"; }
  eventually [ -s status.txt ] && return 0
  fail "$1 x $2: the program did not end"
  return 1
}
for size in "40 30" "80 19" "55 20" "55 19"; do
  set -- $size
  run "$1" "$2" "" || continue
  expected="endgamebase needs a terminal of at least 56 x 20; this one has $1 x $2"
  [ "$(cat status.txt)" = 1 ] || fail "$1 x $2: status $(cat status.txt)"
  [ "$(cat errors.txt)" = "$expected" ] || fail "$1 x $2: '$(cat errors.txt)'"
  pane -S -200 | grep -q "Zifferntaste" && fail "$1 x $2: the menu was written"
done
run 56 20 "" 4 && { [ "$(cat status.txt)" = 0 ] && [ ! -s errors.txt ] || fail "56 x 20: status $(cat status.txt), $(cat errors.txt)"; }
# The output in a file: no size to check; the key still comes from the terminal.
rm -f status.txt
tmux_shell 40 10
keys "'$program' >menu.txt 2>errors.txt; echo \$? >status.txt" Enter
eventually grep -q "Zifferntaste" menu.txt 2>/dev/null
keys 4
eventually [ -s status.txt ]
[ "$(cat status.txt 2>/dev/null)" = 0 ] && grep -q "Zifferntaste" menu.txt ||
  fail "output in a file: status $(cat status.txt 2>/dev/null), $(cat errors.txt)"
[ "$failures" -eq 0 ] && echo "the terminal size checked as expected" || exit 1
