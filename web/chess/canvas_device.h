// The canvas device: the program runs in a Web Worker; the frame buffer goes
// to the page through shared memory, which shows it on a canvas, and keys
// come back through a ring in the same memory. Blocking waits sleep on the
// ring (Atomics.wait), so the page never freezes.
#pragma once

#include <cstdint>

#include "platform/device.h"
#include "platform/key_queue.h"
#include "platform/poll_throttle.h"

namespace chess::web {

class CanvasDevice : public platform::Device {
 public:
  // KeyWaiting looks at the ring as its PollThrottle allows, and in a loop
  // that only waits for a key sleeps instead of spinning. The page's clock
  // ticks in steps of a few microseconds: a stride is idle below IdleStride.
  static constexpr long long IdleStrideNs = 20'000;
  // Changes are shown at most this often while the program runs.
  static constexpr long long PresentIntervalNs = 16'000'000;
  static constexpr double ReadWaitMs = 500;

  // Sends the palette to the page and makes this the active device.
  void Start();

  void ScreenCleared() override { changed = true; }
  void ImagePut(int, int, const uint8_t*, bool) override { changed = true; }
  void RectangleDrawn(int, int, int, int) override { changed = true; }
  void CellDrawn(int, int) override { changed = true; }
  void Bell() override;
  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  void WaitForKey() override;
  void Restore() override;

 private:
  // Takes the keys the page sent.
  void TakeKeys();
  void Present();
  // Shows changes and tells the page the record's checksum and the changed
  // files, then sleeps until the page sends something or timeoutMs has passed.
  void Sleep(double timeoutMs);

  bool changed = true;
  platform::KeyQueue keys;
  platform::PollThrottle throttle{platform::PollThrottle::Stride, platform::PollThrottle::IntervalNs,
                                  IdleStrideNs};
  long long lastPresent = 0;
};

inline CanvasDevice canvasDevice;

}  // namespace chess::web
