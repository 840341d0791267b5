#!/bin/sh
# Installs the build into a fresh prefix and starts both programs from
# another folder by their installed names: endgamebase with a script on its
# standard input, chess in a detached 80x30 tmux session.
# Usage: install_check.sh BUILD-FOLDER WORK-FOLDER
set -u
build=$1 work=$2
here=$(dirname "$(realpath "$0")")
prefix=$work/prefix
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$work" && mkdir -p "$work/elsewhere" || exit 1
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
for file in bin/chess bin/endgamebase bin/pos2fen bin/fen2pos bin/gam2pgn bin/pgn2gam bin/perft \
    share/doschess/pset.dat share/doschess/logo.dat share/doschess/kbk_m_w.dat share/doschess/kbk_m_s.dat \
    share/doschess/kbk_c_w.dat share/doschess/kbk_c_s.dat share/doschess/kdk_w.dat share/doschess/kdk_s.dat \
    share/doschess/ktk_w.dat share/doschess/ktk_s.dat share/doc/doschess/README.md \
    share/man/man6/chess.6 share/man/man6/endgamebase.6 share/man/man6/pos2fen.6 share/man/man6/fen2pos.6 \
    share/man/man6/chess-uci.6 share/man/man6/perft.6; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
PATH=$prefix/bin:$PATH
export PATH
cd "$work/elsewhere" || exit 1

# endgamebase: one K+P position, then back to the menu and out.
printf '1e1\ne2\ne8\n\n\n4' | endgamebase >session.txt 2>errors.txt
status=$?
[ $status -eq 0 ] || { cat errors.txt; fail "endgamebase ended with status $status"; }
grep -q "Stellung: wKe1 wBe2 sKe8" session.txt || { cat session.txt; fail "endgamebase did not analyse the position"; }
grep -q "Matt in" session.txt || fail "endgamebase found no distance to mate"

# Tables in the current directory come before the installed ones, all eight
# from there: a single stray table is refused rather than mixed in.
mkdir -p "$work/own" && head -c 100 "$prefix/share/doschess/kbk_c_w.dat" >"$work/own/kbk_c_w.dat"
(cd "$work/own" && printf '4' | endgamebase >/dev/null 2>errors.txt)
status=$?
[ $status -eq 1 ] && grep -q "kbk_m_w.dat is missing from \." "$work/own/errors.txt" ||
  fail "endgamebase did not refuse the stray table of the current directory (status $status)"
cp "$prefix"/share/doschess/k*.dat "$work/own/" && head -c 100 "$prefix/share/doschess/kbk_c_w.dat" >"$work/own/kbk_c_w.dat"
(cd "$work/own" && printf '4' | endgamebase >/dev/null 2>errors.txt)
status=$?
[ $status -eq 1 ] && grep -q "kbk_c_w.dat is too short" "$work/own/errors.txt" ||
  fail "endgamebase did not read the short table of the current directory (status $status)"

# chess: the title screen with its version, then the command x.
. "$here/../support/tmux.sh"
tmux_start 80 30 "$work/elsewhere" \
  "env -u DISPLAY -u WAYLAND_DISPLAY PATH='$PATH' chess 2>chess_errors.txt; echo \$? >chess_status; sleep 30" ||
  fail "tmux did not start"
version_shown() { pane >screen.txt && grep -q "Version 1.24a" screen.txt; }
shown=no
if eventually version_shown; then
  shown=yes
  keys x Enter
  eventually [ -s chess_status ]
fi
tmux_stop
[ $shown = yes ] || { cat screen.txt chess_errors.txt 2>/dev/null; fail "chess did not show Version 1.24a"; }
[ -s chess_status ] || fail "chess did not end after x"
[ "$(cat chess_status)" = 0 ] || { cat chess_errors.txt; fail "chess ended with status $(cat chess_status)"; }
# A copy of chess in a folder of its own finds its picture files nowhere.
mkdir -p "$work/alone" && cp "$prefix/bin/chess" "$work/alone/" || exit 1
tmux_start 80 30 "$work/alone" \
  "env -u DISPLAY -u WAYLAND_DISPLAY ./chess 2>errors.txt; echo \$? >status; sleep 30" || fail "tmux did not start"
eventually [ -s "$work/alone/status" ]
tmux_stop
[ "$(cat "$work/alone/status" 2>/dev/null)" = 1 ] || fail "chess without picture files did not end with status 1"
grep -q "Open : pset.dat. Dos Error Code 2" "$work/alone/errors.txt" ||
  fail "chess without picture files: $(cat "$work/alone/errors.txt")"

[ -z "$(ls -A "$work/elsewhere" | grep -v -e screen.txt -e session.txt -e errors.txt -e chess_status -e chess_errors.txt)" ] ||
  fail "files were left in the working folder: $(ls -A "$work/elsewhere")"
echo "installed programs started from $work/elsewhere"
