#!/bin/sh
# Calls of search per second of search_bench against the nodes per second of
# stockfish's single-thread bench, measured in the same run, and the peak
# resident memory of search_bench (the engine of chess with its tables).
# Usage: bench/search/compare_search.sh [build folder]   (default: build)
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" 2>/dev/null && pwd) || { echo "no build folder ${1:-$here/build}" >&2; exit 1; }
bench=$build/bin/search_bench

if [ ! -x "$bench" ]; then
  echo "no search_bench at $bench (build it first)" >&2
  exit 1
fi

cd "$build/bin" || exit 1
if [ -x /usr/bin/time ]; then
  /usr/bin/time -v "$bench" >search_bench.out 2>search_bench.time
  kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' search_bench.time)
else
  "$bench" >search_bench.out
  kb=""
fi
tail -n 2 search_bench.out
ours=$(awk '/^total:/ { print $(NF - 1) }' search_bench.out)
echo "search_bench: $ours nodes/s"

stockfish=$(command -v stockfish || true)
[ -z "$stockfish" ] && [ -x /usr/games/stockfish ] && stockfish=/usr/games/stockfish
if [ -n "$stockfish" ]; then
  theirs=$("$stockfish" bench 16 1 13 2>&1 | awk -F': *' '/Nodes\/second/ { print $2 }')
  echo "stockfish bench 16 1 13: $theirs nodes/s"
  echo "$ours $theirs" | awk '{ printf "ratio ours/stockfish: %.2f (target at least 3, aim 4)\n", $1 / $2 }'
else
  echo "stockfish not installed: comparison skipped"
fi

if [ -n "$kb" ]; then
  echo "search_bench peak resident memory: $kb KB (target under 16384 KB)"
else
  echo "/usr/bin/time not installed: memory not measured"
fi
rm -f search_bench.out search_bench.time
