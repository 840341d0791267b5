#include "board/attack.h"

#include "board/position.h"

namespace chess {

namespace {

// Whether the first non-empty square from square along step holds one of the
// two given kinds of colour.
inline bool SlideHits(int square, int step, uint8_t colour, uint8_t kindA, uint8_t kindB) {
  int target = square + step;
  while (board[target].kind == Empty) target += step;
  const SquareContent content = board[target];
  return content.colour == colour && (content.kind == kindA || content.kind == kindB);
}

}  // namespace

// Knights, diagonals, lines, pawns, king: this order is part of the design
// and must not change.
bool IsAttacked(int16_t square, uint8_t colour) {
  const SquareContent knight = {Knight, colour};
  for (int d = 0; d < 8; ++d) {
    if (board[square + directions[d]] == knight) return true;
  }
  for (int d = 8; d < 12; ++d) {
    if (SlideHits(square, directions[d], colour, Bishop, Queen)) return true;
  }
  for (int d = 12; d < 16; ++d) {
    if (SlideHits(square, directions[d], colour, Rook, Queen)) return true;
  }
  const SquareContent pawn = {Pawn, colour};
  if (colour == White) {
    if (board[square - 9] == pawn || board[square - 11] == pawn) return true;
  } else if (colour == Black) {
    if (board[square + 9] == pawn || board[square + 11] == pawn) return true;
  }
  const SquareContent king = {King, colour};
  for (int d = 8; d < 16; ++d) {
    if (board[square + directions[d]] == king) return true;
  }
  return false;
}

}  // namespace chess
