// The headless device: the screen memory is all there is, keys come from a
// script.
#pragma once

#include <cstddef>
#include <string>

#include "platform/device.h"

namespace chess::platform {

class HeadlessDevice : public Device {
 public:
  void Reset();
  void PushKeys(std::string_view keys) { script.append(keys); }
  void EscapeAfterIdlePolls(long polls) { idleLimit = polls; }
  int BellCount() const { return bells; }

  void Bell() override { ++bells; }
  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  // A used-up script ends the program, as a read would.
  void WaitForKey() override;

 private:
  // Ends the program when the next script key is Control-C.
  void CheckBreak();

  std::string script;
  std::size_t next = 0;
  bool scanCodeNext = false;
  int bells = 0;
  // ESC is typed after this many polls in a row found no key (0: never).
  long idleLimit = 0;
  long idlePolls = 0;
};

inline HeadlessDevice headlessDevice;

}  // namespace chess::platform
