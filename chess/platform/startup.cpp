#include "platform/startup.h"

#include <unistd.h>

#include "platform/terminal_device.h"
#include "platform/terminal_signals.h"

namespace chess::platform {

// Without a terminal the program refuses to run (the terminal device says so
// and the status is 1); a window device will be tried here first.
void StartDefaultDevice() {
  InstallSignalHandlers();
  terminalDevice.Start(STDIN_FILENO, STDOUT_FILENO);
}

}  // namespace chess::platform
