// The attack test on the tracked piece sets: the squares from which each kind
// reaches a square, and the squares between two squares of a line. Gives the
// same answer as IsAttacked on the board the sets describe.
#pragma once

#include <array>
#include <cstdint>

#include "board/piecesets.h"
#include "board/position.h"

namespace chess {

// From where pieces reach the square of a bit on an empty board.
struct ReachMasks {
  SquareSet knight;
  SquareSet king;
  SquareSet diagonal;                 // bishops and queens
  SquareSet line;                     // rooks and queens
  std::array<SquareSet, 2> pawnFrom;  // pawns of each colour capturing onto it
};

namespace attacksets_detail {

constexpr SquareSet SetIfPlaying(int square) {
  return square >= 0 && square < BoardSize && bitOfSquare[square] >= 0 ? SetOf(square) : 0;
}

}  // namespace attacksets_detail

constexpr std::array<ReachMasks, 64> reachMasks = [] {
  using attacksets_detail::SetIfPlaying;
  std::array<ReachMasks, 64> table{};
  for (int bit = 0; bit < 64; ++bit) {
    const int square = SquareOfBit(bit);
    ReachMasks& masks = table[bit];
    for (int d = 0; d < 8; ++d) masks.knight |= SetIfPlaying(square + directions[d]);
    for (int d = 8; d < 16; ++d) {
      masks.king |= SetIfPlaying(square + directions[d]);
      for (int other = square + directions[d]; SetIfPlaying(other) != 0; other += directions[d]) {
        (d < 12 ? masks.diagonal : masks.line) |= SetIfPlaying(other);
      }
    }
    masks.pawnFrom[White] = SetIfPlaying(square - 9) | SetIfPlaying(square - 11);
    masks.pawnFrom[Black] = SetIfPlaying(square + 9) | SetIfPlaying(square + 11);
  }
  return table;
}();

// between[a][b]: the squares strictly between the squares of bits a and b
// when they share a rank, file or diagonal; otherwise empty.
constexpr std::array<std::array<SquareSet, 64>, 64> between = [] {
  using attacksets_detail::SetIfPlaying;
  std::array<std::array<SquareSet, 64>, 64> table{};
  for (int bit = 0; bit < 64; ++bit) {
    const int square = SquareOfBit(bit);
    for (int d = 8; d < 16; ++d) {
      SquareSet passed = 0;
      for (int other = square + directions[d]; SetIfPlaying(other) != 0; other += directions[d]) {
        table[bit][bitOfSquare[other]] = passed;
        passed |= SetIfPlaying(other);
      }
    }
  }
  return table;
}();

// Whether the playing square is attacked by a piece of colour.
inline bool AttackedBySets(int square, uint8_t colour) {
  const int bit = bitOfSquare[square];
  const ReachMasks& reach = reachMasks[bit];
  const auto& kinds = pieceSets.byKind[colour];
  if (((reach.knight & kinds[Knight]) | (reach.king & kinds[King]) |
       (reach.pawnFrom[colour] & kinds[Pawn])) != 0) {
    return true;
  }
  SquareSet sliders =
      (reach.diagonal & (kinds[Bishop] | kinds[Queen])) | (reach.line & (kinds[Rook] | kinds[Queen]));
  if (sliders == 0) return false;
  const SquareSet occupied = Occupied();
  const auto& paths = between[bit];
  while (sliders != 0) {
    if ((paths[std::countr_zero(sliders)] & occupied) == 0) return true;
    sliders &= sliders - 1;
  }
  return false;
}

}  // namespace chess
