// The window closing on a real X server (run under_xvfb.sh): an X error
// that is still unread when the window closes, as SDL's wake-up message to a
// window already destroyed gets, neither changes the status the program ends
// with nor writes a line.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/program_exit.h"
#include "platform/window/window_device.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace chess::platform {
namespace {

// A window id that no client of the server has.
constexpr ::Window NoSuchWindow = 0x1fffffff;

[[noreturn]] void EndWithPendingXError(int status) {
  WindowChoice choice;
  choice.drivers[0] = "x11";
  choice.count = 1;
  if (!windowDevice.Start(choice)) std::exit(3);
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(windowDevice.Window(), &info)) std::exit(4);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = NoSuchWindow;
  event.xclient.format = 32;
  // Sent on SDL's own connection and not waited for: the BadWindow answer
  // is read only while SDL shuts down.
  XSendEvent(info.info.x11.display, NoSuchWindow, False, NoEventMask, &event);
  try {
    EndProgram(status);
  } catch (const ProgramExit& exit) {
    std::exit(exit.status);
  }
}

TEST(WindowTeardown, XErrorWhileClosingKeepsTheStatus) {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X server";
  // Closing the window, and Control-Break.
  for (const int status : {0, 130}) {
    EXPECT_EXIT(EndWithPendingXError(status), ::testing::ExitedWithCode(status), "^$") << status;
  }
}

}  // namespace
}  // namespace chess::platform
