// Bit sets of the pieces on the 64 playing squares, kept beside the board so
// that the generators and the attack test find pieces without scanning it.
//
// Bit i stands for the playing square SquareOfBit(i): a1 = bit 0, b1 = bit 1,
// ..., h1 = bit 7, a2 = bit 8, ..., h8 = bit 63. Taking the set bits from the
// lowest up therefore visits the squares in increasing board order.
//
// Invariant, from SyncPieceSets until the board is written by anything other
// than MakeMove and UnmakeMove: bit i of byColour[c] is set exactly when the
// square of bit i holds a piece of colour c, and bit i of byKind[c][k]
// exactly when it holds kind k of colour c. MakeMove and UnmakeMove keep it;
// code that writes the board directly calls SyncPieceSets before it uses the
// tracked generators or attack test again.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board/position.h"

namespace chess {

using SquareSet = uint64_t;

struct PieceSets {
  std::array<SquareSet, 2> byColour;
  std::array<std::array<SquareSet, 8>, 2> byKind;  // indexed by Kind
  friend bool operator==(const PieceSets&, const PieceSets&) = default;
};

inline PieceSets pieceSets{};

// Bit of a board square (-1 off the playing squares), and back.
constexpr std::array<int8_t, BoardSize> bitOfSquare = [] {
  std::array<int8_t, BoardSize> table{};
  for (int square = 0; square < BoardSize; ++square) {
    table[square] = IsPlayingSquare(square) ? int8_t(8 * (square / 10 - 2) + square % 10 - 1) : int8_t(-1);
  }
  return table;
}();

constexpr int SquareOfBit(int bit) { return 10 * (bit / 8 + 2) + bit % 8 + 1; }

constexpr SquareSet SetOf(int square) { return SquareSet{1} << bitOfSquare[square]; }

// The square of the lowest bit of a non-empty set, which is then cleared.
inline int TakeLowestSquare(SquareSet& set) {
  const int bit = std::countr_zero(set);
  set &= set - 1;
  return SquareOfBit(bit);
}

// Adds or removes (kind, colour) on a playing square: the same call undoes
// itself.
inline void TogglePiece(uint8_t colour, uint8_t kind, int square) {
  const SquareSet bit = SetOf(square);
  pieceSets.byColour[colour] ^= bit;
  pieceSets.byKind[colour][kind] ^= bit;
}

inline SquareSet Occupied() { return pieceSets.byColour[White] | pieceSets.byColour[Black]; }

// Takes the sets from the board.
void SyncPieceSets();

}  // namespace chess
