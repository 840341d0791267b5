// Square names and coordinate move text: "e2", "e2e4", "e7e8q".
#pragma once

#include <string>

#include "board/position.h"

namespace chess {

// Whether file and rank name a square: 'a' to 'h' and '1' to '8'.
bool IsSquareName(char file, char rank);

// "e2" for the square; a playing square only.
std::string SquareName(int16_t square);

// "e2e4", with q, r, b or n behind a promotion.
std::string CoordinateText(const Move& move);

}  // namespace chess
