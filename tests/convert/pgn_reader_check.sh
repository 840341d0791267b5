#!/bin/sh
# The PGN that gam2pgn writes for the fixture games, replayed by an
# independent reader (the npm package chess.js). Skips (status 77) when npm or
# node is missing or the package cannot be installed.
# Usage: pgn_reader_check.sh BIN-FOLDER FIXTURE-WRITER WORK-FOLDER SCRIPT
set -u
bin=$1 fixtures=$2 work=$3 script=$4

if ! command -v npm >/dev/null 2>&1 || ! command -v node >/dev/null 2>&1; then
  echo "SKIP: npm or node is not available"
  exit 77
fi
mkdir -p "$work/npm"
if [ ! -f "$work/npm/node_modules/chess.js/package.json" ]; then
  if ! (cd "$work/npm" && npm install --no-audit --no-fund --no-save --silent chess.js@1.4.0 >install.log 2>&1); then
    echo "SKIP: chess.js could not be installed from the npm registry"
    cat "$work/npm/install.log"
    exit 77
  fi
fi

rm -rf "$work/games" && mkdir -p "$work/games" || exit 1
"$fixtures" "$work/games" || exit 1
for game in "$work/games"/*.gam; do
  "$bin/gam2pgn" "$game" >"${game%.gam}.pgn" || { echo "FAIL: gam2pgn $game"; exit 1; }
done
node "$script" "$work/npm/node_modules" "$work/games"
