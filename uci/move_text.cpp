/*
 * Converts moves to coordinate text and back. ParseMoveText checks only the form, so a parsed move
 * may still be illegal, and the promotion letter stays 0 unless a fifth character gives it.
 */
#include "move_text.h"

namespace chess::uci {

namespace {

bool IsFile(char c) { return c >= 'a' && c <= 'h'; }
bool IsRank(char c) { return c >= '1' && c <= '8'; }

char PromotionLetter(uint8_t type) {
  switch (type) {
    case PromoteQueen:
      return 'q';
    case PromoteRook:
      return 'r';
    case PromoteBishop:
      return 'b';
    case PromoteKnight:
      return 'n';
    default:
      return 0;
  }
}

}  // namespace

std::string MoveText(const Move& move) {
  if (!IsPlayingSquare(move.from) || !IsPlayingSquare(move.to)) return "0000";
  std::string text = {FileLetter(move.from), RankDigit(move.from), FileLetter(move.to), RankDigit(move.to)};
  // Other move types give letter 0 and stay at four characters.
  if (const char letter = PromotionLetter(move.type); letter != 0) text += letter;
  return text;
}

bool ParseMoveText(std::string_view text, MoveInput& move) {
  if (text.size() != 4 && text.size() != 5) return false;
  if (!IsFile(text[0]) || !IsRank(text[1]) || !IsFile(text[2]) || !IsRank(text[3])) return false;
  // File and rank count from 1: "e2" gives 'e' - 'a' + 1 = 5 and '2' - '0' = 2.
  move.from = SquareOf(text[0] - 'a' + 1, text[1] - '0');
  move.to = SquareOf(text[2] - 'a' + 1, text[3] - '0');
  move.promotion = 0;
  if (text.size() == 5) {
    if (std::string_view("qrbn").find(text[4]) == std::string_view::npos) return false;
    move.promotion = text[4];
  }
  return true;
}

}  // namespace chess::uci
