// The device behind the display and the keyboard: headless (tests), the
// terminal or a window. The drawing functions of display.h change the
// shared screen memory first and then tell the active device what changed.
#pragma once

#include <cstdint>

namespace chess::platform {

class Device {
 public:
  virtual ~Device() = default;

  // The screen memory was cleared to black.
  virtual void ScreenCleared() {}
  // An image was put at (x, y); the screen memory already holds its pixels.
  virtual void ImagePut(int x, int y, const uint8_t* image, bool inverted) {
    (void)x, (void)y, (void)image, (void)inverted;
  }
  // An unfilled rectangle was drawn (corners sorted, unclipped).
  virtual void RectangleDrawn(int left, int top, int right, int bottom) {
    (void)left, (void)top, (void)right, (void)bottom;
  }
  // Text cell (column, row), both from 1, was rewritten.
  virtual void CellDrawn(int column, int row) { (void)column, (void)row; }
  virtual void Bell() {}

  virtual bool KeyWaiting() = 0;
  virtual uint8_t ReadKey() = 0;
  // Returns once a key is waiting, without consuming it.
  virtual void WaitForKey() {
    while (!KeyWaiting()) {
    }
  }

  // Gives the host back what the device took (terminal modes and so on).
  // Called on every way out; must be safe to call twice.
  virtual void Restore() {}
};

// The device all output and input goes to; the headless device until another
// one is activated.
inline Device* activeDevice = nullptr;
Device& HeadlessDefault();
inline Device& ActiveDevice() { return activeDevice != nullptr ? *activeDevice : HeadlessDefault(); }
inline void Activate(Device& device) { activeDevice = &device; }

}  // namespace chess::platform
