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

}  // namespace chess
