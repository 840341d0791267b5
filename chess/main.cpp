/*
 * Starts the device, runs the program and turns a ProgramExit into the process status.
 */
#include "control/mainloop.h"
#include "platform/program_exit.h"
#include "platform/startup.h"

int main() {
  try {
    chess::platform::StartDefaultDevice();
    chess::RunProgram();
  } catch (const chess::platform::ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}
