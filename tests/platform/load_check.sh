#!/bin/sh
# chess on an 80x30 terminal (a detached tmux session), playing level 1: after
# 1. e4 and the computer's answer a bad file is loaded. Each is refused with
# its message; after a key the screen is the one before the command, 2. d4
# gets the same answer as in a game without the load, and the game saves and
# loads again as the same game. A name that is no plain file is not there,
# and the empty name that follows cancels. Run as root, the program runs as
# nobody, so that a file without read permission cannot be read.
# Usage: load_check.sh CHESS WORK-FOLDER
set -u
chess=$(realpath "$1") work=$2
fail() { echo "FAIL ($case): $*"; exit 1; }
. "$(dirname "$0")/../support/tmux.sh"
rm -rf "$work" && mkdir -p "$work" || exit 1
work=$(realpath "$work")
as_user=""
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null 2>&1 || { echo "SKIP: root without setpriv"; exit 77; }
  as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
  chmod 755 "$work"
fi

# Whether the screen, kept in screen.txt, shows the pattern (grep -E), or not.
showing() { pane >"$folder/screen.txt" && grep -Eq "$1" "$folder/screen.txt"; }
not_showing() { pane >"$folder/screen.txt" && ! grep -Eq "$1" "$folder/screen.txt"; }
# Waits up to 20 s for the screen to show the pattern, or to show it no more.
shown() { eventually showing "$1"; }
gone() { eventually not_showing "$1"; }
# The screen as text, then rows 1 to 24 (board and panel) with their colours:
# a blank's colour, which the message row keeps, is not seen.
capture() {
  pane >"$folder/$1"
  pane -e -E 23 >>"$folder/$1"
}

# Starts chess in a fresh folder, made by the shell words of $1, at level 1,
# and plays 1. e4.
start() {
  folder=$work/$case
  rm -rf "$folder" && mkdir -p "$folder" || exit 1
  (cd "$folder" && eval "$1") || fail "could not make the file"
  [ -z "$as_user" ] || chmod 777 "$folder"
  tmux_start 80 30 "$folder" \
    "ulimit -c 0; $as_user env -u DISPLAY -u WAYLAND_DISPLAY '$chess' 2>errors.txt; echo \$? >status; sleep 60" ||
    fail "tmux did not start"
  shown "Zug eingeben" || fail "chess did not start: $(cat "$folder/errors.txt" 2>/dev/null)"
  keys s Enter
  shown "Spielstufe \(1-9\)" || fail "no level question"
  keys 1 Enter e2e4 Enter
  shown "  1 e2e4 [a-h][1-8][a-h][1-8]" || fail "no answer to e2e4: $(cat "$folder/screen.txt")"
  gone "Suchtiefe" || fail "the computer did not finish"
}

# 2. d4 and the computer's answer; the screen is kept in the file $1.
second_move() {
  keys d2d4 Enter
  shown "  2 d2d4 [a-h][1-8][a-h][1-8]" || fail "no answer to d2d4: $(cat "$folder/screen.txt")"
  gone "Suchtiefe" || fail "the computer did not finish"
  capture "$1"
}

# Saves the game, loads it again and replays it: the board and the last move
# are those of the game played. Then x ends the program with status 0.
save_and_reload() {
  head -n 19 "$folder/played.txt" >"$folder/played_board.txt"
  keys h Enter game Enter
  shown "Zug eingeben" || fail "no prompt after the save"
  keys f Enter game Enter e Enter
  shown "  2 d2d4 [a-h][1-8][a-h][1-8]" || fail "the game did not load again: $(cat "$folder/screen.txt")"
  capture reloaded.txt
  head -n 19 "$folder/reloaded.txt" | cmp -s - "$folder/played_board.txt" ||
    fail "the reloaded game is another one"
  keys x Enter
  eventually [ -s "$folder/status" ]
  [ "$(cat "$folder/status" 2>/dev/null)" = 0 ] || fail "status $(cat "$folder/status" 2>/dev/null)"
}

# The game without a bad file.
case=plain
start ":"
capture before.txt
second_move played.txt
cp "$folder/before.txt" "$work/before.txt"
cp "$folder/played.txt" "$work/played.txt"
save_and_reload

# case command name message making-commands
check() {
  case=$1 command=$2 name=$3 message=$4
  start "$5"
  keys "$command" Enter "$name" Enter
  shown "$message" || fail "no message: $(cat "$folder/screen.txt")"
  if [ "$message" = "Datei nicht vorhanden!" ]; then
    keys Enter
  else
    keys BSpace
    gone "$message" || fail "the message stayed"
    capture after.txt
    cmp -s "$folder/after.txt" "$work/before.txt" || fail "the screen changed: $(diff "$work/before.txt" "$folder/after.txt")"
  fi
  shown "Zug eingeben" || fail "no prompt after the message"
  second_move played.txt
  if [ "$message" != "Datei nicht vorhanden!" ]; then
    cmp -s "$folder/played.txt" "$work/played.txt" || fail "another game: $(diff "$work/played.txt" "$folder/played.txt")"
  fi
  save_and_reload
  echo "$case: refused with \"$message\", the game went on"
}

# Position files: 241 bytes of kind and colour for squares 0 to 119, then the
# side to move. $1 is the 64 playing squares from a1 to h8 as letters.
position() {
  printf '%s' "$1" | awk '
    BEGIN { for (i = 0; i < 256; ++i) byte[i] = sprintf("%c", i) }
    { board = $0 }
    END {
      kinds = ".pnbrqk"
      for (square = 0; square < 120; ++square) {
        row = int(square / 10); column = square % 10
        if (row < 2 || row > 9 || column < 1 || column > 8) { printf "%s%s", byte[7], byte[2]; continue }
        c = substr(board, (row - 2) * 8 + column, 1)
        k = index(kinds, tolower(c)) - 1
        if (k == 0) printf "%s%s", byte[0], byte[2]
        else printf "%s%s", byte[k], byte[c == toupper(c) ? 0 : 1]
      }
      printf "%s", byte[0]
    }'
}
start_board='RNBQKBNRPPPPPPPP................................pppppppprnbqkbnr'
no_king='RNBQKBNRPPPPPPPP................................pppppppprnbq.bnr'
nine_pawns='RNBQKBNRPPPPPPPP..........P.....................pppppppprnbqkbnr'
pawn_on_rank_1='RPBQKBNRPPPPPPPP................................pppppppprnbqkbnr'
# A game file: the start position, 1. e2e5 (squares 35 and 65) as its one
# entry, RecordEnd 1.
illegal_game="{ position '$start_board'; printf '\\043\\000\\101\\000\\000\\000\\000\\002\\003\\003\\000\\000';
  head -c 2400 /dev/zero; printf '\\001\\000'; } >move.gam"

check short l short "RdBin : a:short.pos. Dos Error Code 30" "position '$start_board' | head -c 240 >short.pos"
check empty f empty "RdBin : a:empty.gam. Dos Error Code 30" ": >empty.gam"
check random_position l random "Illegale Stellung in loadpos!" "head -c 241 /dev/urandom >random.pos"
check random_game f random "Illegale Stellung in loadgame!" "head -c 2655 /dev/urandom >random.gam"
check no_king l noking "Illegale Stellung in loadpos!" "position '$no_king' >noking.pos"
check nine_pawns l pawns "Illegale Stellung in loadpos!" "position '$nine_pawns' >pawns.pos"
check pawn_on_rank_1 l rank1 "Illegale Stellung in loadpos!" "position '$pawn_on_rank_1' >rank1.pos"
check illegal_move f move "Illegale Stellung in loadgame!" "$illegal_game"
check folder l dir "Datei nicht vorhanden!" "mkdir dir.pos"
check fifo f fifo "Datei nicht vorhanden!" "mkfifo fifo.gam"
check unreadable l locked "Open : a:locked.pos. Dos Error Code 5" \
  "position '$start_board' >locked.pos && chmod 000 locked.pos"
echo "bad files refused in the terminal, the game went on"
