/*
 * Joins two square names and, for a promotion, one lower-case letter into coordinate text.
 */
#include "board/notation.h"

namespace chess {

namespace {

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

bool IsSquareName(char file, char rank) { return file >= 'a' && file <= 'h' && rank >= '1' && rank <= '8'; }

std::string SquareName(int16_t square) { return {FileLetter(square), RankDigit(square)}; }

std::string CoordinateText(const Move& move) {
  std::string text = SquareName(move.from) + SquareName(move.to);
  // A letter of 0 marks a type that does not promote; without this test a NUL character would end
  // up in the text.
  if (const char letter = PromotionLetter(move.type); letter != 0) text += letter;
  return text;
}

}  // namespace chess
