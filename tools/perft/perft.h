// Counting the leaves of the move tree the engine sees: the moves of the full
// generator, a move being legal when the opponent's generation in the
// resulting position does not report a king capture.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "board/movelist.h"

namespace chess::perft {

// Calls visit for each move of list in the order every consumer walks it:
// forcing section upward, then quiet section downward.
template <typename Visit>
inline void ForEachMove(const MoveList& list, Visit&& visit) {
  for (const int16_t i : AllMoves(list)) visit(list[i]);
}

// Whether the side to move could take the opposing king, exactly as the full
// generator would report it (kings standing side by side do not count).
bool KingCapturable();

// Leaves at depth below the current position, which must be legal.
uint64_t CountLeaves(int depth);

struct RootCount {
  Move move;
  uint64_t leaves;
};

// Leaves below each legal root move, in generation order (depth >= 1).
std::vector<RootCount> Divide(int depth);
// The same, asking stopped() now and then during the count; once it answers
// true, the lines of the root moves counted in full are returned and
// complete is false.
std::vector<RootCount> Divide(int depth, const std::function<bool()>& stopped, bool& complete);

}  // namespace chess::perft
