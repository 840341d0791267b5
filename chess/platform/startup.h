// Choosing and starting the display device of the program.
#pragma once

namespace chess::platform {

// Starts the device the environment calls for: a window when the
// environment asks for one and it opens (in a build with the window),
// otherwise the terminal. Installs the break handlers.
void StartDefaultDevice();

}  // namespace chess::platform
