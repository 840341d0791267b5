// The value rules of the eight endgame tables.
#pragma once

#include "retrograde.h"

namespace tablegen {

// Mate tables of K+Q or K+R against K.
TablePair MakePieceMateTables(Piece piece);

// Mate tables of K+P against K; a pawn reaching rank 8 takes the value of the queen, or of
// the rook where only the rook wins.
TablePair MakePawnMateTables(const TablePair& queen, const TablePair& rook);

// Distance-to-promotion tables of K+P against K, from its mate tables.
TablePair MakePromotionTables(const TablePair& pawnMate);

}  // namespace tablegen
