// Putting a whole position from a file on the board, with the checks of the
// program's loaders and the one the program leaves to its move generator.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "screen/positionfile.h"

namespace chess::convert {

// Loads a position file's bytes as the program does: castling rights derived
// from the placement, no en-passant pawn, empty last targets. False with a
// message when the bytes are not a position the program can play.
bool LoadPositionBytes(std::span<const uint8_t, PositionFileSize> bytes, std::string& error);

// Completes a board whose squares, side and rights are set: king squares and
// material from CheckPosition, no last targets. False with a message for an
// illegal piece set or when the side to move could capture the other king.
bool CompletePosition(std::string& error);

// Whether the en-passant pawn of the position (nonzero) can just have made a
// double step: a pawn of the side not to move on its fourth rank with the two
// squares behind it empty.
bool IsPlausibleEnPassantPawn(int16_t square);

}  // namespace chess::convert
