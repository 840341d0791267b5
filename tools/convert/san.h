// Standard algebraic notation of moves of the position state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"

namespace chess::convert {

// The move in standard algebraic notation, with the least disambiguation
// that tells it apart among legal, but without "+" or "#". Call it before the
// move is played.
std::string SanText(const Move& move, const std::vector<Move>& legal);

// "#" when the side to move is mated, "+" when it is in check, else "".
// legal: the legal moves of the side to move.
std::string CheckSuffix(const std::vector<Move>& legal);

// Finds the move that text names among legal. Accepts what readers commonly
// write besides strict notation: a missing or superfluous "x", "0-0" for
// "O-O", a promotion without "=", annotations "+ # ! ?", a full origin square.
// False with a message naming text when it is malformed, illegal or ambiguous.
bool FindSanMove(std::string_view text, const std::vector<Move>& legal, Move& move, std::string& error);

}  // namespace chess::convert
