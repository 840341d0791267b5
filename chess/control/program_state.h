// The start state of the whole program, built from the reset of each module.
#pragma once

namespace chess {

// Puts every module's state where a program start has it: the start
// position, an empty record, no moves, the default settings, empty search
// tables and the text cursor at home. The platform's device is left as it
// is; the screen data stay loaded.
void ResetProgramState();

}  // namespace chess
