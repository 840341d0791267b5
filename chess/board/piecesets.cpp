/*
 * Rebuilds the piece bit sets from the board, starting empty because TogglePiece flips bits rather
 * than setting them.
 */
#include "board/piecesets.h"

namespace chess {

void SyncPieceSets() {
  pieceSets = {};
  for (int bit = 0; bit < 64; ++bit) {
    const int square = SquareOfBit(bit);
    const SquareContent content = board[square];
    if (content.colour > Black || content.kind > King) continue;
    TogglePiece(content.colour, content.kind, square);
  }
}

}  // namespace chess
