// Choosing and starting the display device of the program.
#pragma once

namespace chess::platform {

// Starts the device the environment calls for: the terminal when standard
// input and output are terminals (later also a window). Installs the break
// handlers.
void StartDefaultDevice();

}  // namespace chess::platform
