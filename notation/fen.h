// Reading a position in Forsyth-Edwards notation into the one position state.
#pragma once

#include <string>
#include <string_view>

namespace chess::fen {

// Loads text into the position state: board, side to move, castling rights
// (only where king and rook stand on their home squares), en-passant pawn,
// king squares and material; last targets, positional and ply become 0.
// The half-move and move numbers are optional and ignored. On malformed input
// returns false with a message in error and leaves the position untouched.
bool LoadFen(std::string_view text, std::string& error);

// The position state as FEN (move numbers "0 1"), with the castling rights
// the placement still allows.
std::string PositionToFen();

}  // namespace chess::fen
