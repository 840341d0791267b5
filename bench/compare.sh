#!/bin/sh
# Wall time of perft 6 from the start position: our perft against the
# stockfish binary in the same run, and the perft tool's peak resident memory.
# Usage: bench/compare.sh [build folder]   (default: build)
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
perft=$build/bin/perft
start='rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1'

if [ ! -x "$perft" ]; then
  echo "no perft tool at $perft (build it first)" >&2
  exit 1
fi

# Seconds of wall time of a command, to the millisecond.
wall() {
  begin=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  echo "$begin $end" | awk '{ printf "%.3f", $2 - $1 }'
}

if [ -x /usr/bin/time ]; then
  report=$(/usr/bin/time -v "$perft" "$start" 6 2>&1)
  count=$(echo "$report" | head -n 1)
  # Elapsed is h:mm:ss or m:ss.ss.
  ours=$(echo "$report" | awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; printf "%.3f", s }')
  kb=$(echo "$report" | awk -F': ' '/Maximum resident set size/ { print $2 }')
else
  ours=$(wall "$perft" "$start" 6)
  count=$("$perft" "$start" 6 | tail -n 1)
  kb=""
fi
echo "perft 6 (ours):      $count leaves in $ours s"

stockfish=$(command -v stockfish || true)
[ -z "$stockfish" ] && [ -x /usr/games/stockfish ] && stockfish=/usr/games/stockfish
if [ -n "$stockfish" ]; then
  theirs=$(wall sh -c "printf 'position startpos\ngo perft 6\nquit\n' | '$stockfish'")
  echo "perft 6 (stockfish): $theirs s"
  echo "$ours $theirs" | awk '{ printf "ratio ours/stockfish: %.2f (target at most 1.5)\n", $1 / $2 }'
else
  echo "stockfish not installed: comparison skipped"
fi

if [ -n "$kb" ]; then
  echo "perft peak resident memory: $kb KB (target under 8192 KB)"
else
  echo "/usr/bin/time not installed: memory not measured"
fi
