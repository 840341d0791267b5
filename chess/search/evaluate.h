// The positional judgement of the position, without material.
#pragma once

#include <cstdint>

namespace chess {

// Positional score from the side to move's view (pawn = 100).
int16_t Evaluate();

}  // namespace chess
