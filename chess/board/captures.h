// Capture generator for the capture search: captures and queen promotions.
#pragma once

#include "board/position.h"

namespace chess {

// Clears records 0..20, writes captures from 0 up and from = 0 into
// record QuietStart.
// count is the number of captures, or KingCaptureCount when the opposing king can be taken.
// Takes the piece sets from the board first.
void GenerateCaptures(MoveList& list, int16_t& count);
// The same from the tracked piece sets (see GenerateTrackedMoves).
void GenerateTrackedCaptures(MoveList& list, int16_t& count);

}  // namespace chess
