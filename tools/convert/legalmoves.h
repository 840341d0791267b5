// The legal moves of the position state, found with the program's own
// generator and legality filter.
#pragma once

#include <vector>

#include "board/position.h"

namespace chess::convert {

// Every legal move of the side to move; a promotion appears four times, once
// per piece (PromoteQueen, PromoteRook, PromoteBishop, PromoteKnight). Uses
// RootMoves. Precondition: the side to move cannot capture the other king.
std::vector<Move> LegalMoves();

// Whether the king of the side to move is attacked.
bool InCheck();

}  // namespace chess::convert
