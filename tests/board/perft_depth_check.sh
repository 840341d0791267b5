#!/bin/sh
# perft_depth_check.sh PERFT: a depth outside 0 to 20, or not a number, gives
# status 2 and a message that names the depths perft takes, then the usage.
perft=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
failures=0
for depth in 21 100 two 3x 2.5 "" " 3"; do
  "$perft" "8/8/8/8/8/8/8/K1k5 w - - 0 1" "$depth" >/dev/null 2>"$err"
  status=$?
  if [ "$status" -ne 2 ] || ! grep -qx "perft: DEPTH is a whole number of plies from 0 to 20, not '$depth'" "$err" ||
    ! grep -q "^usage: perft " "$err"; then
    echo "FAIL depth '$depth': status $status, $(cat "$err")"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "every bad depth named" || exit 1
