// Making and unmaking moves of the search on the one position.
#pragma once

#include "board/position.h"

namespace chess {

struct UndoRecord {
  std::array<uint8_t, 2> savedCastling;
  int16_t savedEnPassant;
  std::array<int16_t, 2> savedLastTarget;
  SquareContent captured;
  uint8_t moveClass;  // 0 EnterQuiet, 1 EnterCapture, 5 EnterSeventh
};

void MakeMove(const Move& move, UndoRecord& undo);
void UnmakeMove(const Move& move, const UndoRecord& undo);

}  // namespace chess
