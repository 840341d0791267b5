// The one way out of the program: restores the display device, then unwinds
// to main (or to a test) with the exit status.
#pragma once

#include <string>
#include <string_view>

namespace chess::platform {

struct ProgramExit {
  int status;
};

// Restores the device and throws ProgramExit{status}.
[[noreturn]] void EndProgram(int status);

// Restores the device, writes message and a line feed to standard error and
// throws ProgramExit{1}.
[[noreturn]] void EndProgramWithMessage(std::string_view message);

}  // namespace chess::platform
