#include "movelists.h"

#include "analysis.h"
#include "console.h"
#include "endgame.h"
#include "squares.h"

namespace endgamebase {

void WriteListedMove(std::string_view piece, uint8_t square) {
  WriteText(piece);
  WriteText(SquareName(square));
  WriteText(" ");
}

void ListKingMoves(uint8_t kingSquare, const Table& table) {
  for (int d = 0; d < 8; ++d) {
    const uint8_t s = KingStep(kingSquare, d);
    if (s == kNoSquare) continue;
    if (LookupValue(table, s, WP, BK) == currentValue) WriteListedMove("K", s);
  }
}

// The pawn stops at a king in front of it, also for the double step.
void ListPawnMoves(const Table& table) {
  const int rank = RankIndex(WP);
  if (rank == 0 || rank == 7) return;
  const auto s = static_cast<uint8_t>(WP + 1);
  if (s == WK || s == BK) return;
  if (LookupValue(table, WK, s, BK) == currentValue) WriteListedMove("", s);
  if (rank != 1) return;
  const auto s2 = static_cast<uint8_t>(WP + 2);
  if (s2 == WK || s2 == BK) return;
  if (LookupValue(table, WK, s2, BK) == currentValue) WriteListedMove("", s2);
}

// A slide ends after the square of a king; that square is looked up like the others.
void ListSlides() {
  for (int d = 0; d < slideDirections; ++d) {
    for (uint8_t s = KingStep(WP, d); s != kNoSquare; s = KingStep(s, d)) {
      if (LookupValue(MateTableBlack, WK, s, BK) == currentValue) {
        WriteListedMove(std::string_view(&pieceLetter, 1), s);
      }
      if (s == WK || s == BK) break;
    }
  }
}

}  // namespace endgamebase
