// Position files "a:" + name + ".pos".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "screen/checkposition.h"

namespace chess {

// What a load came to. A failed load (a file error, or a file the program
// refuses) has shown its message, and the game is as it was before.
enum class LoadResult : uint8_t { Loaded, Cancelled, Failed };

void SavePosition();
LoadResult LoadPosition();

// The board (120 squares, kind byte then colour byte) and the side byte: a
// whole position file, and the first part of a game file.
constexpr std::size_t BoardBytes = 240;
constexpr std::size_t PositionFileSize = BoardBytes + 1;

void EncodeBoardAndSide(std::span<uint8_t, PositionFileSize> bytes);
// Whether every square holds what a square of its kind can hold (a piece or
// empty on the 64 playing squares, the border elsewhere) and the side byte is
// 0 or 1; nothing else about the position is checked here.
bool IsValidBoardAndSide(std::span<const uint8_t, PositionFileSize> bytes);
// Sets board, sideToMove and sideNotToMove. Precondition: IsValidBoardAndSide.
void DecodeBoardAndSide(std::span<const uint8_t, PositionFileSize> bytes);

// Puts a position file on the board as LoadPosition does, without the record
// and the drawing: castling rights from the placement, no en-passant pawn, no
// last targets, king squares and material. A refused file is left on the
// board as far as it was taken.
PositionFault PutPositionFile(std::span<const uint8_t, PositionFileSize> bytes);

}  // namespace chess
