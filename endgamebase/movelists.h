// Listings of the White moves whose resulting position (Black to move) has the value searched
// for (`currentValue`). Each item is written to the current line and ends with a blank.
#pragma once

#include <cstdint>
#include <string_view>

#include "tables.h"

namespace endgamebase {

// One listed move: the piece letter (empty for the pawn), the square, a blank.
void WriteListedMove(std::string_view piece, uint8_t square);

// White king moves from `kingSquare`, looked up in `table`.
void ListKingMoves(uint8_t kingSquare, const Table& table);

// Pawn moves one and, from rank 2, two ranks up (KBK), looked up in `table`.
void ListPawnMoves(const Table& table);

// Queen or rook moves along the current endgame's slide directions, looked up in
// MateTableBlack.
void ListSlides();

}  // namespace endgamebase
