// The positional judgement of the position, without material.
#pragma once

#include <cstdint>

namespace chess {

// Positional score from the side to move's view (pawn = 100). Finds the
// pieces in the tracked piece sets, which must describe the board.
int16_t Evaluate();

}  // namespace chess
