// chess in a Web Worker of the page, on the canvas device.
#include "canvas_device.h"
#include "control/mainloop.h"
#include "platform/program_exit.h"

int main() {
  try {
    chess::web::canvasDevice.Start();
    chess::RunProgram();
  } catch (const chess::platform::ProgramExit& exit) {
    return exit.status;
  }
  return 0;
}
