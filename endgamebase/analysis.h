// The analysis of positions of the current endgame, one White and one Black half-move at a
// time, with the user's moves for both sides.
#pragma once

#include <cstdint>

namespace endgamebase {

inline uint8_t WK = 0;  // white king
inline uint8_t WP = 0;  // white pawn, queen or rook
inline uint8_t BK = 0;  // black king
inline bool finished = false;
inline uint32_t moveNumber = 0;  // grows before each White turn
inline int currentValue = 0;     // the value the move listings search for

// Analyses positions until a square prompt gets an empty answer.
void RunAnalysis();

// Shows White's value and best moves, then takes White's move.
void WhiteTurn();

// Promotes a pawn on rank 8, shows Black's value and best defences, then takes Black's move.
void BlackTurn();

}  // namespace endgamebase
