// The two checks every whole position put on the board goes through.
#pragma once

#include <cstdint>
#include <optional>

namespace chess {

// The material balance (White's piece values minus Black's) when the piece
// set is legal, else nothing. Sets both kingSquare.
std::optional<int16_t> CheckPosition();
// Both castlingRights from the placement of kings and rooks.
void DeriveCastlingRights();

// Why a loaded position is refused.
enum class PositionFault : uint8_t {
  None,
  Squares,         // a square or the side byte holds what no position can
  PieceSet,        // CheckPosition refuses the pieces
  KingCapturable,  // the side to move could capture the other king
};

// What every position a file puts on the board must pass: CheckPosition, then
// the side to move unable to capture the other king. Sets both kingSquare
// and, when it passes, material from the side to move's point of view.
PositionFault CheckLoadedPosition();

// Whether square (nonzero) can hold a pawn of the side not to move that has
// just made a double step: on its fourth rank, the two squares it came over
// empty.
bool IsPlausibleEnPassantPawn(int16_t square);

}  // namespace chess
