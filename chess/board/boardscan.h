// Scanning the playing squares four at a time: one 8-byte load holds four
// neighbouring squares, whose colour bytes are compared all at once.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "board/position.h"

namespace chess {

static_assert(sizeof(SquareContent) == 2 && std::endian::native == std::endian::little,
              "a square is kind then colour in two bytes");

// The four squares first to first + 3, square first + k in bits 16k to 16k + 15.
inline uint64_t FourSquares(int first) {
  uint64_t squares;
  std::memcpy(&squares, &board[first], sizeof squares);
  return squares;
}

// Bit 16k + 15 set where square k of four has colour.
inline uint64_t LanesOfColour(uint64_t squares, uint8_t colour) {
  constexpr uint64_t lowBytes = 0x00FF00FF00FF00FF;
  constexpr uint64_t ones = 0x0001000100010001;
  constexpr uint64_t highBits = 0x8000800080008000;
  const uint64_t differences = ((squares >> 8) & lowBytes) ^ (ones * colour);
  // A lane below 0x100 reaches bit 15 when 0x7FFF is added exactly when it is not zero.
  const uint64_t nonZero = (differences + ones * 0x7FFF) & highBits;
  return ~nonZero & highBits;
}

// The index (0 to 3) of the lowest lane set, which is then cleared.
inline int TakeLowestLane(uint64_t& lanes) {
  const int lane = std::countr_zero(lanes) / 16;
  lanes &= lanes - 1;
  return lane;
}

// Calls visit(square) for every playing square of colour, rank 1 to 8 and
// a to h within a rank.
template <typename Visit>
inline void ForEachSquareOf(uint8_t colour, Visit visit) {
  for (int rowBase = 20; rowBase <= 90; rowBase += 10) {
    for (const int first : {rowBase + 1, rowBase + 5}) {
      uint64_t lanes = LanesOfColour(FourSquares(first), colour);
      while (lanes != 0) visit(first + TakeLowestLane(lanes));
    }
  }
}

// One pass of the same order for two colours: visitFirst(square) for the
// squares of first and visitSecond(square) for those of second, each colour's
// squares in square order.
template <typename VisitFirst, typename VisitSecond>
inline void ForEachSquareOfBoth(uint8_t first, uint8_t second, VisitFirst visitFirst,
                                VisitSecond visitSecond) {
  const auto scan = [&](int start) {
    const uint64_t squares = FourSquares(start);
    uint64_t lanes = LanesOfColour(squares, first);
    while (lanes != 0) visitFirst(start + TakeLowestLane(lanes));
    lanes = LanesOfColour(squares, second);
    while (lanes != 0) visitSecond(start + TakeLowestLane(lanes));
  };
  for (int rowBase = 20; rowBase <= 90; rowBase += 10) {
    scan(rowBase + 1);
    scan(rowBase + 5);
  }
}

}  // namespace chess
