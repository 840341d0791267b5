// The window device: the frame buffer shown in a desktop window through SDL,
// scaled by a whole factor, keys taken from the window. Only the parts of the
// screen that changed are drawn into the window's surface and sent on.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/key_queue.h"
#include "platform/poll_throttle.h"
#include "platform/window/window_bell.h"
#include "platform/window/window_choice.h"

namespace chess::platform {

class WindowDevice : public Device {
 public:
  // KeyWaiting looks at the window's events as its PollThrottle allows, and
  // in a loop that only waits for a key waits for an event instead of
  // spinning. Changes are shown at most every PresentInterval while the
  // program runs.
  static constexpr long long PresentIntervalNs = 16'000'000;
  // How long the picture shows inverted for a bell without sound.
  static constexpr long long FlashNs = 100'000'000;

  ~WindowDevice() override;

  // Opens the window with the first of the drivers that works and makes it
  // the active device; false (with SDL shut down again) when none does.
  bool Start(const WindowChoice& choice);

  void ScreenCleared() override { MarkAllChanged(); }
  void ImagePut(int x, int y, const uint8_t* image, bool inverted) override;
  void RectangleDrawn(int left, int top, int right, int bottom) override;
  void CellDrawn(int column, int row) override;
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
  SDL_Window* Window() const { return window; }

 private:
  bool Open(const char* driver);
  void Close();
  bool PollEvents();
  // Shows the picture when it changed and the last showing is long enough
  // ago (or at once when idle), and ends a flash that is over.
  void PresentIfDue(long long now, bool idle);
  void HandleEvent(const SDL_Event& event);
  // Notes pixels (left, top) to (right, bottom) of the screen as changed.
  void MarkChanged(int left, int top, int right, int bottom);
  void MarkAllChanged() { MarkChanged(0, 0, ScreenWidth - 1, ScreenHeight - 1); }
  // Draws the changed parts into the window surface at the current scale
  // and returns the window rectangles they cover.
  int DrawChanges(SDL_Surface* surface, SDL_Rect* changed);

  bool active = false;
  SDL_Window* window = nullptr;
  BellTone tone;
  int factor = 1;

  // The surface the picture was last drawn into, its size and the
  // palette in its pixel format.
  SDL_Surface* surface = nullptr;
  int surfaceWidth = 0, surfaceHeight = 0;
  std::array<uint32_t, 16> colours{};

  // Changed pixels of the screen since they were last drawn, as a column
  // range for each band of BandHeight rows (left > right: unchanged).
  static constexpr int BandHeight = CellHeight;
  static constexpr int Bands = ScreenHeight / BandHeight;
  std::array<int, Bands> changedLeft{};
  std::array<int, Bands> changedRight{};
  bool pictureChanged = true;
  // The whole window needs showing again (exposed).
  bool windowStale = true;
  bool flashing = false;
  long long flashEnd = 0;

  KeyQueue keys;
  PollThrottle throttle;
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
