// The program body of chess: start-up, game loop, input cycles.
#pragma once

namespace chess {

// Runs until "x", a break key or a fatal error ends the program (which
// unwinds with platform::ProgramExit).
void RunProgram();

}  // namespace chess
