// Database squares: 8 x file + rank, a1 = 0, a8 = 7, b1 = 8, h8 = 63.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace endgamebase {

inline constexpr uint8_t kNoSquare = 255;

// King step offsets: up, down, right, left, right-down, left-up, right-up, left-down.
inline constexpr std::array<int, 8> kingOffsets = {+1, -1, +8, -8, +7, -7, +9, -9};

constexpr int RankIndex(uint8_t square) { return square % 8; }
constexpr int FileIndex(uint8_t square) { return square / 8; }

// The square one king step from `square` in direction 0..7, or kNoSquare off the board.
uint8_t KingStep(uint8_t square, int direction);

// Two-character text of a square, such as "e4".
std::string SquareName(uint8_t square);

// Square of a text whose letter is already known to be "a"-"h" and digit "1"-"8".
uint8_t ParseSquare(std::string_view text);

// The square with files a-h, b-g, c-f, d-e exchanged.
uint8_t MirrorFiles(uint8_t square);

// Whether a text starts with a file letter "a"-"h" followed by a rank digit from `lowestRank`
// to "8".
bool IsSquareText(std::string_view text, char lowestRank = '1');

}  // namespace endgamebase
