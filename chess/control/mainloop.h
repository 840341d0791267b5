// The program body of chess: start-up, game loop, input cycles.
#pragma once

#include "control/settings.h"

namespace chess {

// State of the loop, kept here so that tests can start the input cycles on a
// position of their own.
namespace loop {
inline chess::Mode Mode = PlayMode;
inline bool NewGameFlag = false;
inline bool RegenerateFlag = false;
}  // namespace loop

// Play mode, no flag set.
void ResetMainLoop();

// Runs until "x", a break key or a fatal error ends the program (which
// unwinds with platform::ProgramExit).
void RunProgram();

// The steps of the program body.
void StartNewGame();
// Generates and filters the moves of the position on the board, shows the
// side to move and announces the end of the game when there is no move.
void Regenerate();
// Input cycles until a new game is asked for.
void RunInputCycles();

// The command letter key (RegenerateFlag is already set).
void CarryOutCommand(char key);
// The hidden q command on InputLine: selective depth and quiet limit.
void SetSelectiveSetting();
// Continuing := false and the main line emptied.
void ForgetSearch();
// Rows 20 to 23.
void ClearPanel();
// Rows 22 and 23, where the end of the game is announced.
void ClearGameEndLines();

}  // namespace chess
