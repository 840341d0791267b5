#include "search/evaluate.h"

#include <array>

#include "board/piecesets.h"
#include "board/position.h"

namespace chess {

namespace {

// Rank of a square seen from each colour: 1 on its own back rank, 8 on the
// opponent's (0 off the board).
constexpr std::array<std::array<uint8_t, BoardSize>, 2> relativeRank = [] {
  std::array<std::array<uint8_t, BoardSize>, 2> table{};
  for (int square = 0; square < BoardSize; ++square) {
    if (!IsPlayingSquare(square)) continue;
    const int rank = RankOf(int16_t(square));
    table[White][square] = uint8_t(rank);
    table[Black][square] = uint8_t(9 - rank);
  }
  return table;
}();

// Back-rank row base of each colour: 20 for rank 1, 90 for rank 8.
constexpr std::array<int, 2> homeRowBase = {RowBase(1), RowBase(8)};

// Per-colour working state of one evaluation.
struct SideTotals {
  std::array<int, 10> pawnsOnFile{};  // files 1..8 with zero sentinels 0 and 9
  int pawnScore = 0;
  int knightScore = 0;
  int bishopScore = 0;
  int rookScore = 0;
  int undeveloped = 0;
  int queenSquare = 0;  // 0: no queen
  int queenPenalty = 0;
  int kingScore = 0;
};

// The pawn terms that depend on the square alone; a pawn on its own second
// rank in the d- or e-file also loses 20 when a piece of its colour stands
// in front of it.
constexpr int PawnSquareTerms(int square, uint8_t colour) {
  const int file = square % 10;
  const int rank = relativeRank[colour][square];
  int points = 0;
  if (rank == 6) points += 40;
  if (rank == 7) points += 75;
  if (file == 3) {
    if (rank == 3) points += 20;
    if (rank >= 4) points += 15;
  }
  if (file == 4 || file == 5) {
    if (rank == 3) points += 35;
    if (rank >= 4) points += 40;
  }
  return points;
}

constexpr bool PawnMayBeBlocked(int square, uint8_t colour) {
  const int file = square % 10;
  return (file == 4 || file == 5) && relativeRank[colour][square] == 2;
}

// Rank term of a minor piece on relative ranks 1 to 8; `third` is the value
// of the third rank.
constexpr int MinorRankTerm(int rank, int third) {
  switch (rank) {
    case 1:
      return -10;
    case 2:
      return 5;
    case 3:
      return third;
    case 4:
    case 5:
      return 15;
    default:
      return 0;
  }
}

// The terms of a knight or bishop: its score, and whether it stands
// undeveloped on one of its home squares.
struct MinorTerms {
  int16_t score;
  uint8_t undeveloped;
};

constexpr MinorTerms KnightTerms(int square, uint8_t colour) {
  const int file = square % 10;
  const int rank = relativeRank[colour][square];
  int score = MinorRankTerm(rank, 20);
  if (file == 1 || file == 8) score -= 5;
  if (file >= 3 && file <= 6) score += 10;
  return {int16_t(score), uint8_t(rank == 1 && (file == 2 || file == 7))};
}

constexpr MinorTerms BishopTerms(int square, uint8_t colour) {
  const int file = square % 10;
  const int rank = relativeRank[colour][square];
  int score = MinorRankTerm(rank, 12);
  if (file == 1 || file == 8) score -= 5;
  return {int16_t(score), uint8_t(rank == 1 && (file == 3 || file == 6))};
}

// The square terms of pawns, knights and bishops of each colour on each
// playing square, taken from the rules above once at compile time.
struct SquareTerms {
  int16_t pawn;
  bool pawnMayBeBlocked;
  MinorTerms knight;
  MinorTerms bishop;
};

constexpr std::array<std::array<SquareTerms, BoardSize>, 2> squareTerms = [] {
  std::array<std::array<SquareTerms, BoardSize>, 2> table{};
  for (uint8_t colour = White; colour <= Black; ++colour) {
    for (int square = 0; square < BoardSize; ++square) {
      if (!IsPlayingSquare(square)) continue;
      table[colour][square] = {int16_t(PawnSquareTerms(square, colour)), PawnMayBeBlocked(square, colour),
                               KnightTerms(square, colour), BishopTerms(square, colour)};
    }
  }
  return table;
}();

void RookTerms(int square, const SideTotals& enemy, SideTotals& side) {
  const int file = square % 10;
  const int mine = side.pawnsOnFile[file];
  const int theirs = enemy.pawnsOnFile[file];
  if (mine == 0 && theirs == 0) {
    side.rookScore += 20;
  } else if (mine == 0) {
    side.rookScore += 15;
  } else if (mine == 1 && theirs == 0 && enemy.pawnsOnFile[file - 1] == 0 &&
             enemy.pawnsOnFile[file + 1] == 0) {
    side.rookScore += 25;
  }
}

inline bool HoldsRook(int square) { return board[square].kind == Rook; }

void KingTerms(int square, uint8_t colour, const SideTotals& enemy, SideTotals& side) {
  const int file = square % 10;
  const int base = homeRowBase[colour];
  if (file == 4) {
    side.kingScore += side.pawnsOnFile[4] > 0 ? -10 : enemy.pawnsOnFile[4] > 0 ? -15 : -25;
  } else if (file == 5 && square != base + 5) {
    side.kingScore += side.pawnsOnFile[5] > 0 ? -10 : enemy.pawnsOnFile[5] > 0 ? -10 : -20;
  }
  if (square == base + 7 && !HoldsRook(base + 8)) side.kingScore += 25;
  if (square == base + 8) side.kingScore += 20;
  if (square == base + 3 && !HoldsRook(base + 2) && !HoldsRook(base + 1)) side.kingScore += 15;
  if (square == base + 2 && !HoldsRook(base + 1)) side.kingScore += 20;
}

}  // namespace

// The pieces are taken from the tracked piece sets: pawns, knights and
// bishops first, then rooks, queens and kings, once the pawn counts are
// complete. Every term but the queen's is a sum, whatever the order; the
// queen noted is the last in a scan file by file (a to h, rank 1 upward).
int16_t Evaluate() {
  std::array<SideTotals, 2> sides{};

  for (uint8_t colour = White; colour <= Black; ++colour) {
    SideTotals& side = sides[colour];
    const auto& kinds = pieceSets.byKind[colour];
    const auto& terms = squareTerms[colour];
    const int forward = colour == White ? 10 : -10;
    for (SquareSet pawns = kinds[Pawn]; pawns != 0;) {
      const int square = TakeLowestSquare(pawns);
      ++side.pawnsOnFile[FileOf(int16_t(square))];
      side.pawnScore += terms[square].pawn;
      if (terms[square].pawnMayBeBlocked && board[square + forward].colour == colour) side.pawnScore -= 20;
    }
    for (SquareSet knights = kinds[Knight]; knights != 0;) {
      const MinorTerms& knight = terms[TakeLowestSquare(knights)].knight;
      side.knightScore += knight.score;
      side.undeveloped += knight.undeveloped;
    }
    for (SquareSet bishops = kinds[Bishop]; bishops != 0;) {
      const MinorTerms& bishop = terms[TakeLowestSquare(bishops)].bishop;
      side.bishopScore += bishop.score;
      side.undeveloped += bishop.undeveloped;
    }
  }
  // Doubled pawns, and doubled pawns without a neighbour.
  for (SideTotals& side : sides) {
    for (int file = 1; file <= 8; ++file) {
      if (side.pawnsOnFile[file] < 2) continue;
      side.pawnScore -= 30;
      if (side.pawnsOnFile[file - 1] == 0 && side.pawnsOnFile[file + 1] == 0) side.pawnScore -= 35;
    }
  }
  for (uint8_t colour = White; colour <= Black; ++colour) {
    SideTotals& side = sides[colour];
    const SideTotals& enemy = sides[1 - colour];
    const auto& kinds = pieceSets.byKind[colour];
    for (SquareSet rooks = kinds[Rook]; rooks != 0;) RookTerms(TakeLowestSquare(rooks), enemy, side);
    for (SquareSet kings = kinds[King]; kings != 0;) KingTerms(TakeLowestSquare(kings), colour, enemy, side);
    for (SquareSet queens = kinds[Queen]; queens != 0;) {
      const int square = TakeLowestSquare(queens);
      if (side.queenSquare == 0 || FileOf(int16_t(square)) >= FileOf(int16_t(side.queenSquare))) {
        side.queenSquare = square;
      }
    }
  }
  // Queen out before the minor pieces.
  for (uint8_t colour = White; colour <= Black; ++colour) {
    SideTotals& side = sides[colour];
    if (side.undeveloped == 0 || side.queenSquare == 0) continue;
    const int rank = relativeRank[colour][side.queenSquare];
    if (rank == 2) side.queenPenalty -= 5 * side.undeveloped;
    if (rank >= 3) side.queenPenalty -= 10 * side.undeveloped;
  }

  std::array<int, 2> total{};
  for (int colour = 0; colour < 2; ++colour) {
    const SideTotals& side = sides[colour];
    total[colour] = side.pawnScore + side.knightScore + side.bishopScore + side.rookScore +
                    side.queenPenalty + side.kingScore - 4 * side.undeveloped;
  }
  const int result = total[White] - total[Black];
  return int16_t(sideToMove == White ? result : -result);
}

}  // namespace chess
