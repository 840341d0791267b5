/*
 * Supplies the headless device that ActiveDevice uses while none is activated.
 */
#include "platform/device.h"

#include "platform/headless/headless_device.h"

namespace chess::platform {

Device& HeadlessDefault() { return headlessDevice; }

}  // namespace chess::platform
