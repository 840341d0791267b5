// The attack test of the generators from a list of the opponent's pieces:
// one scan of the board serves all the squares a king may step to. Gives the
// same answer as IsAttacked on the position the list was taken from.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

namespace chess {

// The opposing pieces that attack by geometry, by square; pawns are tested
// on the board. A colour may have up to 64 of each on a set-up board.
struct Attackers {
  std::array<uint8_t, 64> knights;
  std::array<uint8_t, 64> diagonals;  // bishops and queens
  std::array<uint8_t, 64> lines;      // rooks and queens
  std::array<uint8_t, 64> kings;
  int knightCount = 0;
  int diagonalCount = 0;
  int lineCount = 0;
  int kingCount = 0;

  // Notes a piece of the colour. Each list gets the square at its end and
  // keeps it only for its kinds, which needs no branch on the kind; an index
  // never passes the number of squares noted before.
  void Add(uint8_t kind, int square) {
    const auto s = uint8_t(square);
    knights[knightCount] = s;
    knightCount += kind == Knight;
    diagonals[diagonalCount] = s;
    diagonalCount += kind == Bishop || kind == Queen;
    lines[lineCount] = s;
    lineCount += kind == Rook || kind == Queen;
    kings[kingCount] = s;
    kingCount += kind == King;
  }
};

// What a piece standing `delta` squares away (attacker minus target, -77 to
// 77) can do to the target: a knight's jump, a king's step, and the step of
// the diagonal or straight line that joins them within seven squares.
struct Geometry {
  bool knightJump;
  bool kingStep;
  int8_t diagonalStep;  // 0: not on a diagonal
  int8_t lineStep;      // 0: not on a rank or file
};

constexpr int MaxDelta = 77;

constexpr std::array<Geometry, 2 * MaxDelta + 1> geometry = [] {
  std::array<Geometry, 2 * MaxDelta + 1> table{};
  for (int d = 0; d < 8; ++d) table[MaxDelta + directions[d]].knightJump = true;
  for (int d = 8; d < 16; ++d) {
    const int step = directions[d];
    table[MaxDelta + step].kingStep = true;
    for (int distance = 1; distance <= 7; ++distance) {
      Geometry& entry = table[MaxDelta + distance * step];
      if (d < 12) {
        entry.diagonalStep = int8_t(step);
      } else {
        entry.lineStep = int8_t(step);
      }
    }
  }
  return table;
}();

// Whether every square strictly between from and to along step is empty.
inline bool PathClear(int from, int to, int step) {
  for (int square = from + step; square != to; square += step) {
    if (board[square].kind != Empty) return false;
  }
  return true;
}

// Whether square is attacked by a piece of colour, all of whose pieces other
// than pawns are in attackers.
inline bool AttackedFrom(const Attackers& attackers, int square, uint8_t colour) {
  const SquareContent pawn = {Pawn, colour};
  const int below = colour == White ? -1 : 1;
  if (board[square + 9 * below] == pawn || board[square + 11 * below] == pawn) return true;
  for (int i = 0; i < attackers.kingCount; ++i) {
    if (geometry[MaxDelta + attackers.kings[i] - square].kingStep) return true;
  }
  for (int i = 0; i < attackers.knightCount; ++i) {
    if (geometry[MaxDelta + attackers.knights[i] - square].knightJump) return true;
  }
  for (int i = 0; i < attackers.diagonalCount; ++i) {
    const int from = attackers.diagonals[i];
    const int step = geometry[MaxDelta + from - square].diagonalStep;
    if (step != 0 && PathClear(square, from, step)) return true;
  }
  for (int i = 0; i < attackers.lineCount; ++i) {
    const int from = attackers.lines[i];
    const int step = geometry[MaxDelta + from - square].lineStep;
    if (step != 0 && PathClear(square, from, step)) return true;
  }
  return false;
}

}  // namespace chess
