/*
 * Solves an ending backwards from its known Black-to-move wins. A first pass counts Black's legal
 * moves and files mates and preset wins into buckets by value. The main loop then takes the
 * buckets in rising order, passing each value to White predecessors and, through the move
 * counters, value + 1 to Black ones. That order makes the first value to reach an entry the final
 * one.
 */
#include "retrograde.h"

#include <array>

namespace tablegen {
namespace {

constexpr bool Legal(int8_t value) { return value >= 0 || value == kUnknown; }

// Calls visit(index) for every White-to-move position from which a White move leads to the
// Black-to-move position (wk, wp, bk).
template <typename Visit>
void ForEachWhitePredecessor(Piece piece, int wk, int wp, int bk, Visit visit) {
  for (int d = 0; d < 8; ++d) {
    const int from = KingStep(wk, d);
    if (from != kNoSquare && from != wp && from != bk) visit(PositionIndex(from, wp, bk));
  }
  if (piece == Piece::Pawn) {
    const int rank = RankOf(wp);
    // A pawn on rank index 1 has no earlier square. The blocked wp - 1 test also covers the double
    // step: a pawn on 35 came from 34, or from 33 if 34 is empty.
    if (rank < 2 || wp - 1 == wk || wp - 1 == bk) return;
    visit(PositionIndex(wk, wp - 1, bk));
    if (rank == 3 && wp - 2 != wk && wp - 2 != bk) visit(PositionIndex(wk, wp - 2, bk));
    return;
  }
  for (int d = 0; d < SlideDirections(piece); ++d) {
    for (int s = KingStep(wp, d); s != kNoSquare && s != wk && s != bk; s = KingStep(s, d)) {
      visit(PositionIndex(wk, s, bk));
    }
  }
}

}  // namespace

void SolveRetrograde(Piece piece, TablePair& tables) {
  FullTable& white = tables.white;
  FullTable& black = tables.black;
  // Black moves not yet known to lose, per undecided Black-to-move position.
  std::vector<uint8_t> openMoves(kPositionCount, 0);
  std::array<std::vector<int>, 128> blackByValue;

  for (int index = 0; index < kPositionCount; ++index) {
    if (black[index] != kUnknown) {
      if (black[index] >= 1) blackByValue[black[index]].push_back(index);
      continue;
    }
    const int wk = index >> 12, wp = (index >> 6) & 63, bk = index & 63;
    int moves = 0;
    for (int d = 0; d < 8; ++d) {
      const int to = KingStep(bk, d);
      // A capture (kPieceCaptured) counts as a move but is never won, so its counter cannot reach
      // zero and the position ends as 0.
      if (to != kNoSquare && Legal(white[PositionIndex(wk, wp, to)])) ++moves;
    }
    if (moves == 0) {
      black[index] = PieceAttacks(piece, wk, wp, bk) ? 1 : 0;
      if (black[index] == 1) blackByValue[1].push_back(index);
    }
    openMoves[index] = static_cast<uint8_t>(moves);
  }

  std::vector<int> whiteWon;
  for (int value = 1; value < kPieceCaptured; ++value) {
    whiteWon.clear();
    for (const int index : blackByValue[value]) {
      ForEachWhitePredecessor(piece, index >> 12, (index >> 6) & 63, index & 63, [&](int from) {
        // Skips illegal and fixed entries, and keeps a position from entering whiteWon twice and
        // being counted off twice.
        if (white[from] == kUnknown) {
          white[from] = static_cast<int8_t>(value);
          whiteWon.push_back(from);
        }
      });
    }
    // The next value would be 127, which means kPieceCaptured.
    if (value == 126) break;
    for (const int index : whiteWon) {
      const int wk = index >> 12, wp = (index >> 6) & 63, bk = index & 63;
      for (int d = 0; d < 8; ++d) {
        const int from = KingStep(bk, d);
        if (from == kNoSquare) continue;
        const int position = PositionIndex(wk, wp, from);
        // The last move to be lost sets the value: with replies won in 3 and 5, the counter goes
        // 2, 1, 0 and the entry becomes 6.
        if (black[position] == kUnknown && --openMoves[position] == 0) {
          black[position] = static_cast<int8_t>(value + 1);
          blackByValue[value + 1].push_back(position);
        }
      }
    }
  }

  for (int8_t& value : white) {
    if (value == kUnknown) value = 0;
  }
  for (int8_t& value : black) {
    if (value == kUnknown) value = 0;
  }
}

}  // namespace tablegen
