// Checks of the position state shared by the soak and the fuzzers.
#pragma once

#include <string>

#include "board/makemove.h"
#include "board/position.h"
#include "control/legality.h"

namespace chess::testsupport {

// The state as TakeBackMove restores it: the record keeps the last target of
// the side that did not make the move only.
inline PositionSnapshot AfterTakeBack(PositionSnapshot state) {
  state.lastTarget[state.sideToMove] = 0;
  return state;
}

// Every legal move of the root lists, made and unmade by the search's
// operations, leaves the position exactly as it was; empty when it does.
inline std::string CheckMakeUnmake() {
  const PositionSnapshot before = TakeSnapshot();
  const int16_t positionalBefore = positional;
  for (int i = 0; i < RootCount; ++i) {
    const Move move = RootMoves[RootOrder[i]];
    UndoRecord undo{};
    ply = 0;
    MakeMove(move, undo);
    UnmakeMove(move, undo);
    if (!(TakeSnapshot() == before) || ply != 0) return "make/unmake changed the position";
  }
  positional = positionalBefore;
  return {};
}

}  // namespace chess::testsupport
