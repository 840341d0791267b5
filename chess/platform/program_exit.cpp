/*
 * Gives the display back and abandons the open files before throwing ProgramExit, so a message is
 * written only after the device is restored.
 */
#include "platform/program_exit.h"

#include <cstdio>
#include <string>

#include "platform/cp437.h"
#include "platform/device.h"
#include "platform/dos/open_files.h"
#include "platform/utf8.h"

namespace chess::platform {

void EndProgram(int status) {
  ActiveDevice().Restore();
  AbandonOpenFiles();
  throw ProgramExit{status};
}

void EndProgramWithMessage(std::string_view message) {
  ActiveDevice().Restore();
  AbandonOpenFiles();
  std::string text;
  // Without the cast, bytes above 127 would be negative where char is signed.
  for (char c : message) AppendUtf8(text, CodePageCharacter(static_cast<uint8_t>(c)));
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
  throw ProgramExit{1};
}

}  // namespace chess::platform
