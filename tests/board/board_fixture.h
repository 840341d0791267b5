// Shared helpers of the board tests: loading positions, snapshots of the
// whole position state and the walk of a move list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/movegen.h"
#include "board/movelist.h"
#include "board/position.h"
#include "notation/fen.h"
#include "support/chess_test_support.h"

namespace chess::test {

using namespace chess::testsupport;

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

}  // namespace chess::test
