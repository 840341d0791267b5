// The module-level state of chess, put back to the program's start for each
// input, and the checks the harnesses share.
#pragma once

#include <cstdint>
#include <string>

namespace chess::fuzz {

// Headless device with an empty key script and muted pixels, the start
// position with an empty record, the settings of the program's start but
// level 1, the search forgotten and the loop in play mode. Pictures are
// loaded once.
void ResetChessState();

// The program harness stops a computer move at ten times its budget, not at
// the program's hundred: a level-2 move that the program's limit stops takes
// up to 20 s in the instrumented build, libFuzzer's timeout. A move that does
// not end at all is still a finding. (The UCI session starts from the
// program's state, with the program's limit; its moves stayed below 10 s.)
constexpr int32_t HarnessHardLimitFactor = 10;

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
