#!/bin/sh
# terminal_board_check.sh CHESS: runs chess in tmux in 16 colours, in 24-bit
# colour, with NO_COLOR=1 and with TERM=dumb, reads the board back as plain
# text and tells every piece's colour from its letter alone (White upper
# case, Black lower case), before and after a move. Without colour no colour escape may reach
# the screen. Exit status 77 (skipped) without tmux.
chess=$(realpath "$1")
fail() {
  echo "FAIL ($setting): $*"
  failures=$((failures + 1))
}
. "$(dirname "$0")/../support/tmux.sh"
cd "$tmux_folder" || exit 1

# Whether the screen, kept in screen.txt, shows $1. The shade of dark squares
# without colour (three bytes) becomes ':'.
board_shows() {
  pane | sed "s/$(printf '\342\226\221')/:/g" >screen.txt && grep -q "$1" screen.txt
}
# Waits until the screen shows $1.
wait_for() {
  eventually board_shows "$1" && return 0
  fail "the screen never showed '$1':"
  cat screen.txt
  return 1
}

# The letter of square FILE RANK (1..8): the third column of the square's
# upper row; files start at column 2 and are 6 columns wide, ranks 2 rows.
piece_at() {
  sed -n "$((2 + 2 * (8 - $2)))p" screen.txt | cut -c"$((4 + 6 * ($1 - 1)))"
}

# Checks that rank by rank the letters read as expected ("." for empty).
expect_ranks() {
  for rank in 8 7 6 5 4 3 2 1; do
    line=""
    for file in 1 2 3 4 5 6 7 8; do
      letter=$(piece_at "$file" "$rank")
      line="$line${letter:-.}"
    done
    line=$(echo "$line" | tr ' :' ..)
    eval "expected=\$rank$rank"
    case "$line" in
      $expected) ;;
      *) fail "rank $rank reads '$line', expected '$expected'" ;;
    esac
  done
}

for setting in "TERM=xterm" "TERM=xterm-256color COLORTERM=truecolor" "TERM=xterm NO_COLOR=1" \
  "TERM=dumb COLORTERM=truecolor"; do
  tmux_start 100 35 "$PWD" "env $setting '$chess'; sleep 60" || {
    fail "tmux did not start"
    continue
  }
  wait_for "WEISS AM ZUG" || continue
  before=$failures
  rank8=tsldklst rank7=bbbbbbbb rank6=........ rank5=........ rank4=........ rank3=........
  rank2=BBBBBBBB rank1=TSLDKLST
  expect_ranks
  pane -e >colours.txt
  case "$setting" in
    *NO_COLOR* | *dumb*)
      ! grep -q "$(printf '\033')\[" colours.txt ||
        fail "colour escapes reached the screen: $(grep -m 1 "$(printf '\033')" colours.txt | cat -v)"
      ;;
    *) grep -q "$(printf '\033')\[" colours.txt || fail "no colours at all" ;;
  esac
  # Level 1, then e2e4: the pawn stands on e4 and Black has answered with
  # one of its pieces, which still reads as Black's.
  keys s Enter 1 Enter e2e4 Enter
  wait_for "1 e2e4 [a-h][1-8][a-h][1-8]" || continue
  rank8='[tsldk.]*' rank7='[tsldkb.]*' rank6='[tsldkb.]*' rank5='[tsldkb.]*' rank4='....B...'
  rank3='........' rank2='BBBB.BBB' rank1=TSLDKLST
  expect_ranks
  lower=$(sed -n '2,17p' screen.txt | cut -c2-49 | tr -cd 'bsltdk' | wc -c)
  [ "$lower" -eq 16 ] || fail "$lower black pieces after one move, expected 16"
  [ "$failures" -eq "$before" ] && echo "$setting: every piece told apart by its letter"
  tmux_stop
done
[ "$failures" -eq 0 ] || exit 1
