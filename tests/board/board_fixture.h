// Shared helpers of the board tests: loading positions, snapshots of the
// whole position state and the walk of a move list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/movegen.h"
#include "board/movelist.h"
#include "board/position.h"
#include "fen.h"

namespace chess::test {

inline void Load(const std::string& fen) {
  std::string error;
  ASSERT_TRUE(fen::LoadFen(fen, error)) << fen << ": " << error;
}

// Everything make and unmake must restore: the position, positional, ply.
struct State {
  PositionSnapshot position;
  int16_t positional;
  int16_t ply;
  friend bool operator==(const State&, const State&) = default;
};

inline State Snapshot() { return {TakeSnapshot(), positional, ply}; }

// The moves of a list in the order every consumer walks it.
inline std::vector<Move> Walk(const MoveList& list) {
  std::vector<Move> moves;
  for (const int16_t i : AllMoves(list)) moves.push_back(list[i]);
  return moves;
}

inline int16_t Sq(const char* text) { return SquareFromText(text[0], text[1]); }

inline bool SameMove(const Move& a, const Move& b) {
  return a.from == b.from && a.to == b.to && a.type == b.type;
}

inline Move M(const char* from, const char* to, uint8_t type = Normal) { return {Sq(from), Sq(to), type, 0}; }

}  // namespace chess::test
