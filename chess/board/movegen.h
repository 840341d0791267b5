// Full move generator: every pseudo-legal move of the side to move.
#pragma once

#include "board/position.h"

namespace chess {

// Fills the two sections of list and their end records. count is the number
// of moves, or KingCaptureCount when the side to move can capture the opposing
// king (the list is then not valid).
// kingMoveCount is the number of king moves (castling not included).
// Takes the piece sets from the board first.
void GenerateMoves(MoveList& list, int16_t& count, int16_t& kingMoveCount);
// The same from the tracked piece sets, for callers that change the position
// only by MakeMove and UnmakeMove since the sets were last taken.
void GenerateTrackedMoves(MoveList& list, int16_t& count, int16_t& kingMoveCount);

}  // namespace chess
