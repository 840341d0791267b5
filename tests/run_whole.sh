#!/usr/bin/env bash
# Runs every test binary of a build folder whole, as one process: in declared
# order, then shuffled with three fixed seeds. ctest runs one test per
# process; this finds tests that depend on what ran before them in the same
# process.
#
#   tests/run_whole.sh [BUILD]   (default: build)
set -euo pipefail

bin=$(cd "${1:-build}/bin" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT
failed=0
for binary in "$bin"/*_tests; do
  name=$(basename "$binary")
  result=passed
  for order in declared 1 2 3; do
    args=()
    [ "$order" = declared ] || args=(--gtest_shuffle --gtest_random_seed="$order")
    # The tests find the programs and data files beside them, as under ctest.
    if ! (cd "$bin" && "./$name" "${args[@]}") >"$log" 2>&1; then
      echo "$name ($order): FAILED"
      grep -E '^\[  FAILED  \]|Failure' "$log" | head -20 || tail -20 "$log"
      result=FAILED
      failed=1
    fi
  done
  echo "$name: declared order and seeds 1, 2, 3: $result"
done
exit "$failed"
