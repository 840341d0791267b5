// Making and unmaking moves of the search on the one position.
#pragma once

#include "board/position.h"

namespace chess {

// What MakeMove reports about the move just made; the search enters the
// child with the entry kind of the same value.
enum MoveClass : uint8_t {
  QuietClass = 0,    // no capture, no advance to the seventh rank
  CaptureClass = 1,  // the destination held a piece
  SeventhClass = 5,  // a PawnToSeventh move
};

struct UndoRecord {
  std::array<uint8_t, 2> savedCastling;
  int16_t savedEnPassant;
  std::array<int16_t, 2> savedLastTarget;
  SquareContent captured;
  uint8_t moveClass;  // a MoveClass
};

void MakeMove(const Move& move, UndoRecord& undo);
void UnmakeMove(const Move& move, const UndoRecord& undo);

}  // namespace chess
