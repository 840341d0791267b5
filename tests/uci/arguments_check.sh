#!/bin/sh
# chess-uci's command line: --help and --version with status 0, a wrong
# argument with the usage on standard error and status 2, and bench with the
# total nodes and nodes per second on its last line.
uci=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
fail() { echo "$*"; exit 1; }

"$uci" --help >"$out" 2>"$err" || fail "--help: status $?"
grep -q '^usage: chess-uci ' "$out" || fail "--help: no usage"
test ! -s "$err" || fail "--help wrote to standard error"
# Every option of the handshake is in the help.
echo uci | "$uci" | sed -n 's/^option name \(.*\) type .*/\1/p' >"$err"
test -s "$err" || fail "uci: no options"
while read -r option; do
  grep -q "^  $option (" "$out" || fail "--help does not list the option $option"
done <"$err"
: >"$err"
"$uci" --version >"$out" 2>"$err" || fail "--version: status $?"
grep -qx 'chess-uci [0-9.a-z]*' "$out" || fail "--version: $(cat "$out")"
for wrong in --bogus -x "bench extra"; do
  # shellcheck disable=SC2086
  "$uci" $wrong >"$out" 2>"$err"
  status=$?
  test "$status" -eq 2 || fail "$wrong: status $status"
  grep -q '^usage: chess-uci ' "$err" || fail "$wrong: no usage on standard error"
  test ! -s "$out" || fail "$wrong wrote to standard output"
done
"$uci" bench >"$out" 2>"$err" || fail "bench: status $?"
tail -n 1 "$out" | grep -Eqx '[0-9]+ nodes [0-9]+ nps' || fail "bench: last line $(tail -n 1 "$out")"
exit 0
