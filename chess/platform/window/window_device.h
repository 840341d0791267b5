// The window device: the frame buffer shown in a desktop window through SDL,
// scaled by a whole factor, keys taken from the window.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/window/window_bell.h"
#include "platform/window/window_choice.h"

namespace chess::platform {

class WindowDevice : public Device {
 public:
  // KeyWaiting looks at the window's events only on every PollStride-th call,
  // and then only when PumpInterval has passed since it last looked.
  static constexpr int PollStride = 256;
  static constexpr long long PumpIntervalNs = 2'000'000;
  // Changes are shown at most this often while the program runs.
  static constexpr long long PresentIntervalNs = 16'000'000;
  // A stride of calls faster than this is a loop that only waits for a key;
  // KeyWaiting then waits up to IdleNapMs for an event instead of spinning.
  static constexpr long long IdleStrideNs = 2'000;
  static constexpr int IdleNapMs = 10;
  // How long the picture shows inverted for a bell without sound.
  static constexpr long long FlashNs = 100'000'000;

  ~WindowDevice() override;

  // Opens the window with the first of the drivers that works and makes it
  // the active device; false (with SDL shut down again) when none does.
  bool Start(const WindowChoice& choice);

  void ScreenCleared() override { pictureChanged = true; }
  void ImagePut(int, int, const uint8_t*, bool) override { pictureChanged = true; }
  void RectangleDrawn(int, int, int, int) override { pictureChanged = true; }
  void CellDrawn(int, int) override { pictureChanged = true; }
  void Bell() override;
  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  void Restore() override;

  // Shows the screen memory now.
  void Present();
  // Whether KeyWaiting may wait for events in a loop that does nothing else;
  // the benchmark turns it off to measure the bare poll.
  bool napWhenIdle = true;
  // Number of times the events were actually looked at, and pictures shown.
  long long EventPumps() const { return eventPumps; }
  long long Presents() const { return presents; }
  int Factor() const { return factor; }

 private:
  bool Open(const char* driver);
  void Close();
  bool PollEvents();
  // Shows the picture when it changed and the last showing is long enough
  // ago (or at once when idle), and ends a flash that is over.
  void PresentIfDue(long long now, bool idle);
  void HandleEvent(const SDL_Event& event);
  void PushKey(const uint8_t* key, int length);

  bool active = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  BellTone tone;
  int factor = 1;

  // The frame buffer changed since it was last put into the texture; the
  // window needs showing again (exposed, resized).
  bool pictureChanged = true;
  bool windowStale = true;
  bool flashing = false;
  long long flashEnd = 0;
  std::array<uint32_t, ScreenWidth * ScreenHeight> pixels{};

  uint8_t keys[256] = {};
  int keyStart = 0;
  int keyCount = 0;

  int pollCountdown = PollStride;
  long long lastStride = 0;
  long long lastPump = 0;
  long long lastPresent = 0;
  long long eventPumps = 0;
  long long presents = 0;
};

// The one window device of the program.
inline WindowDevice windowDevice;

// Opens the window when the environment asks for one and it can be opened
// there; false means the terminal is to be used.
bool StartWindowDevice();

}  // namespace chess::platform
