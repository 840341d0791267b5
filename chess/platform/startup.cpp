#include "platform/startup.h"

#include <unistd.h>

#include "platform/terminal/terminal_device.h"
#include "platform/terminal/terminal_signals.h"
#ifdef CHESS_HAVE_SDL
#include "platform/window/window_device.h"
#endif

namespace chess::platform {

// The window when the desktop has one for the program, else the terminal.
// Without a terminal the program refuses to run (the terminal device says so
// and the status is 1).
void StartDefaultDevice() {
  InstallSignalHandlers();
#ifdef CHESS_HAVE_SDL
  if (StartWindowDevice()) return;
#endif
  terminalDevice.Start(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace chess::platform
