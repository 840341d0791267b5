// The module-level state of chess, put back to the program's start for each
// input, and the parts of the position that moves must keep exact.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/position.h"

namespace chess::fuzz {

// Headless device with an empty key script and muted pixels, the start
// position with an empty record, the settings of the program's start but
// level 1, the search forgotten and the loop in play mode. Pictures are
// loaded once.
void ResetChessState();

// The deepest iteration of a computer move in the harnesses that search: two
// full-width plies beyond the selective zone of the start setting. The
// deeper iterations of level 1 cost most of an execution and reach no other
// code; the soak and the search tests play them.
constexpr int16_t HarnessDeepestIteration = 6;

// The program harness types ESC once this many key polls in a row found
// nothing waiting, as a user would who gave up waiting. The level's budget is
// tested only between root moves, so a single root move whose checks go on
// and on in the selective zone would otherwise think for minutes; the
// computer moves of the corpus stay far below this.
constexpr long HarnessPatience = 200'000;

// Everything PlayMove, TakeBackMove, MakeMove and UnmakeMove keep.
using PositionState = PositionSnapshot;
inline PositionState CurrentState() { return TakeSnapshot(); }
inline void RestoreState(const PositionState& state) { RestoreSnapshot(state); }

// An empty text when the border squares hold the border and every playing
// square a piece or nothing (an empty square may carry a colour, as position
// files may give it); otherwise what is wrong.
std::string CheckBoardFrame();

// Runs body and returns the exit status it ended the program with, or -1
// when it returned.
template <typename Body>
int ExitStatusOf(Body body);

}  // namespace chess::fuzz

#include "platform/program_exit.h"

template <typename Body>
int chess::fuzz::ExitStatusOf(Body body) {
  try {
    body();
  } catch (const platform::ProgramExit& exit) {
    return exit.status;
  }
  return -1;
}
