/*
 * Forwards each keyboard call to whichever device is active at that moment.
 */
#include "platform/keyboard.h"

#include "platform/device.h"

namespace chess::platform {

bool KeyWaiting() { return ActiveDevice().KeyWaiting(); }

uint8_t ReadKey() { return ActiveDevice().ReadKey(); }

void WaitForKey() { ActiveDevice().WaitForKey(); }

}  // namespace chess::platform
