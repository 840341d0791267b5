// Whether the environment asks for the window, and which SDL video drivers
// may open it: only a desktop's own (X11, Wayland), never a dummy one.
#pragma once

#include <array>

namespace chess::platform {

struct WindowChoice {
  // SDL video driver names to try in order; count 0 means the terminal.
  std::array<const char*, 2> drivers{};
  int count = 0;
};

// From the values of DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER (null when
// unset). The window needs DISPLAY or WAYLAND_DISPLAY set and not empty. A set
// SDL_VIDEODRIVER names the drivers (a comma list); any name in it other than
// x11 or wayland means the terminal.
WindowChoice ChooseWindow(const char* display, const char* waylandDisplay, const char* videoDriver);

}  // namespace chess::platform
