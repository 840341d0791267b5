// Retrograde analysis over full tables of all 64 x 64 x 64 placements.
#pragma once

#include <cstdint>
#include <vector>

#include "board.h"

namespace tablegen {

// Marks an entry the analysis still has to decide.
inline constexpr int8_t kUnknown = -128;
// Stored values besides the distances: an illegal placement; the white piece
// has just been captured (drawn, the analysis ends); in the pawn table with
// the pawn on rank 8, the pawn becomes a rook.
inline constexpr int8_t kIllegal = -1;
inline constexpr int8_t kPieceCaptured = 127;
inline constexpr int8_t kPromoteToRook = -2;

using FullTable = std::vector<int8_t>;

struct TablePair {
  FullTable white;  // White to move
  FullTable black;  // Black to move
};

// Fills the kUnknown entries of both tables. Fixed entries stay as they are; Black-to-move
// entries >= 1 among them are known wins that the analysis starts from. A White-to-move entry
// becomes the smallest won Black-to-move value among its White moves; a Black-to-move entry
// becomes 1 + the largest value of its Black moves once all of them are won (1 when Black is
// checkmated). Whatever stays undecided becomes 0. An entry < 0 other than kUnknown marks an
// illegal position.
void SolveRetrograde(Piece piece, TablePair& tables);

}  // namespace tablegen
