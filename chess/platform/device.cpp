#include "platform/device.h"

#include "platform/headless_device.h"

namespace chess::platform {

namespace {

Device* activeDevice = &headlessDevice;

}  // namespace

Device& ActiveDevice() { return *activeDevice; }

void Activate(Device& device) { activeDevice = &device; }

}  // namespace chess::platform
