/*
 * Does the square arithmetic for a numbering that runs up each file, so one rank is 1 and one file
 * is 8.
 */
#include "squares.h"

namespace endgamebase {

uint8_t KingStep(uint8_t square, int direction) {
  const int target = square + kingOffsets[direction];
  if (target < 0 || target > 63) return kNoSquare;
  // A step over the upper or lower edge lands in another file: a8 (7) + 1 gives 8, which is b1,
  // and the rank jumps from 7 to 0.
  const int rankDistance = RankIndex(static_cast<uint8_t>(target)) - RankIndex(square);
  if (rankDistance > 1 || rankDistance < -1) return kNoSquare;
  return static_cast<uint8_t>(target);
}

std::string SquareName(uint8_t square) {
  return {static_cast<char>('a' + FileIndex(square)), static_cast<char>('1' + RankIndex(square))};
}

uint8_t ParseSquare(std::string_view text) {
  // For "e4": 4 * 8 + 4 - 1 = 35.
  return static_cast<uint8_t>((text[0] - 'a') * 8 + (text[1] - '0') - 1);
}

uint8_t MirrorFiles(uint8_t square) {
  return static_cast<uint8_t>(8 * (7 - FileIndex(square)) + RankIndex(square));
}

bool IsSquareText(std::string_view text, char lowestRank) {
  return text.size() >= 2 && text[0] >= 'a' && text[0] <= 'h' && text[1] >= lowestRank && text[1] <= '8';
}

}  // namespace endgamebase
