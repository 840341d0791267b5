// Putting a whole position from a file on the board, with the checks of the
// program's loaders.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "screen/gamecheck.h"
#include "screen/positionfile.h"

namespace chess::convert {

// Loads a position file's bytes as the program does: castling rights derived
// from the placement, no en-passant pawn, empty last targets. False with a
// message when the program's loader would refuse the bytes.
bool LoadPositionBytes(std::span<const uint8_t, PositionFileSize> bytes, std::string& error);

// Completes a board whose squares, side and rights are set: king squares and
// material, no last targets, with the checks of the program's loaders. False
// with a message for an illegal piece set or when the side to move could
// capture the other king.
bool CompletePosition(std::string& error);

// What is wrong with a refused position or game file.
std::string FaultText(PositionFault fault);
std::string FaultText(const GameCheck& check);

}  // namespace chess::convert
