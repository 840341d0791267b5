// Control-Z on the terminal: the terminal is given back before the program
// stops, and taken again in the program's modes when the shell continues it.
#pragma once

#include <termios.h>

namespace chess::platform {

// The key that suspends the program (the terminal's own handling of it is
// off in raw mode).
constexpr unsigned char KeySuspend = 26;

// Notes the program's terminal modes and the sequence that sets the screen up,
// and installs the SIGTSTP handler.
void PrepareSuspend(int inputFd, int outputFd, const termios& saved, const termios& programModes);

// Stops the program's process group (a make around it too) as Control-Z does
// in a terminal's usual mode, after the terminal is given back.
void SuspendProgram();

// Set when the program has continued after a stop: the screen is to be drawn
// anew.
bool ResumePending();
void ClearResumePending();

}  // namespace chess::platform
