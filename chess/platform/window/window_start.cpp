/*
 * Chooses a window set-up from three environment variables and starts the window device; without a
 * usable choice Start is not called.
 */
#include <cstdlib>

#include "platform/window/window_choice.h"
#include "platform/window/window_device.h"

namespace chess::platform {

bool StartWindowDevice() {
  const WindowChoice choice =
      ChooseWindow(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("SDL_VIDEODRIVER"));
  return choice.count != 0 && windowDevice.Start(choice);
}

}  // namespace chess::platform
