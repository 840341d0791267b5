// What a signal handler needs to give the terminal back: the saved modes and
// the descriptors, kept where async-signal-safe code can reach them.
#pragma once

#include <termios.h>

namespace chess::platform {

// Notes the terminal and its modes before the device changes them.
void RememberTerminal(int inputFd, int outputFd, const termios& saved);
// Whether the terminal is remembered and not yet restored.
bool TerminalTaken();
// Leaves the alternate screen, shows the cursor and puts the saved modes
// back; async-signal-safe, does nothing when nothing is remembered.
void RestoreTerminal();

// Installs the handlers: SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2,
// SIGALRM and SIGVTALRM remove the temporary file of a save in progress,
// restore the terminal and end the process with 128 + the signal; SIGSEGV,
// SIGBUS, SIGFPE, SIGILL and SIGABRT (a crash, or sent from outside) do the
// same, then end the process with the signal itself; SIGWINCH marks a resize;
// SIGPIPE and SIGXFSZ are ignored, so writes report them as errors.
void InstallSignalHandlers();

bool ResizePending();
void ClearResizePending();

}  // namespace chess::platform
