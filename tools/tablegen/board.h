// Squares and piece geometry of the endgame table generator.
// A square is 8 x file + rank (a1 = 0, a8 = 7, h8 = 63).
#pragma once

#include <array>
#include <cstdint>

namespace tablegen {

inline constexpr int kNoSquare = 255;

// King step offsets: up, down, right, left, right-down, left-up, right-up, left-down.
inline constexpr std::array<int, 8> kKingOffsets = {+1, -1, +8, -8, +7, -7, +9, -9};

constexpr int FileOf(int square) { return square >> 3; }
constexpr int RankOf(int square) { return square & 7; }

// The square one king step from `square` in direction 0..7, or kNoSquare off the board.
constexpr int KingStep(int square, int direction) {
  const int target = square + kKingOffsets[direction];
  if (target < 0 || target > 63) return kNoSquare;
  const int rankDistance = RankOf(target) - RankOf(square);
  if (rankDistance > 1 || rankDistance < -1) return kNoSquare;
  return target;
}

constexpr bool Adjacent(int a, int b) {
  const int df = FileOf(a) - FileOf(b);
  const int dr = RankOf(a) - RankOf(b);
  return a != b && df >= -1 && df <= 1 && dr >= -1 && dr <= 1;
}

enum class Piece { Pawn, Queen, Rook };

// Number of king-step directions a piece slides along (the first four are the rook's).
constexpr int SlideDirections(Piece piece) { return piece == Piece::Queen ? 8 : 4; }

// Index of a position in a full table over all 64 x 64 x 64 placements.
constexpr int PositionIndex(int wk, int wp, int bk) { return (wk << 12) | (wp << 6) | bk; }
inline constexpr int kPositionCount = 64 * 64 * 64;

// Whether the white piece on `wp` attacks `bk`, the white king on `wk` blocking slides.
constexpr bool PieceAttacks(Piece piece, int wk, int wp, int bk) {
  if (piece == Piece::Pawn) return KingStep(wp, 6) == bk || KingStep(wp, 5) == bk;
  for (int d = 0; d < SlideDirections(piece); ++d) {
    for (int s = KingStep(wp, d); s != kNoSquare; s = KingStep(s, d)) {
      if (s == bk) return true;
      if (s == wk) break;
    }
  }
  return false;
}

}  // namespace tablegen
