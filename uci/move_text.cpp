/*
 * Converts between engine moves and coordinate text. Parsing checks the form only, so e2e5 passes
 * and legality is left to the caller.
 */
#include "move_text.h"

#include "board/notation.h"

namespace chess::uci {

std::string MoveText(const Move& move) {
  if (!IsPlayingSquare(move.from) || !IsPlayingSquare(move.to)) return "0000";
  return CoordinateText(move);
}

bool ParseMoveText(std::string_view text, MoveInput& move) {
  if (text.size() != 4 && text.size() != 5) return false;
  if (!IsSquareName(text[0], text[1]) || !IsSquareName(text[2], text[3])) return false;
  move.from = SquareFromText(text[0], text[1]);
  move.to = SquareFromText(text[2], text[3]);
  move.promotion = 0;
  if (text.size() == 5) {
    // Only lower-case letters count: e7e8q is read, e7e8Q and e7e8k are refused.
    if (std::string_view("qrbn").find(text[4]) == std::string_view::npos) return false;
    move.promotion = text[4];
  }
  return true;
}

}  // namespace chess::uci
