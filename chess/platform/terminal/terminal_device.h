// The terminal device: the screen shown in a text terminal of at least 80 x 30
// (raw mode, alternate screen, cursor hidden), keys read from it.
#pragma once

#include <termios.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device.h"
#include "platform/key_queue.h"
#include "platform/poll_throttle.h"
#include "platform/terminal/terminal_output.h"
#include "platform/terminal/terminal_view.h"

namespace chess::platform {

class TerminalDevice : public Device {
 public:
  // KeyWaiting looks at the terminal as its PollThrottle allows, and in a
  // loop that only waits for a key sleeps in poll instead of spinning.
  // Changes are written at most this often while the program runs without
  // waiting for a key.
  static constexpr long long FlushIntervalNs = 20'000'000;
  // How long an ESC waits for the rest of an escape sequence.
  static constexpr long long EscapeTimeoutNs = 30'000'000;

  ~TerminalDevice() override;

  // Takes over the terminal on the descriptors; ends the program with a
  // message when they are no terminal or the terminal is smaller than 80 x 30.
  void Start(int inputFd, int outputFd);

  void ScreenCleared() override;
  void ImagePut(int x, int y, const uint8_t* image, bool inverted) override;
  void RectangleDrawn(int left, int top, int right, int bottom) override;
  void CellDrawn(int column, int row) override;
  void Bell() override;
  bool KeyWaiting() override;
  uint8_t ReadKey() override;
  void Restore() override;

  // Writes the changed cells now.
  void Flush();
  // Whether KeyWaiting may sleep in a loop that does nothing else; the
  // benchmark turns it off to measure the bare poll.
  bool napWhenIdle = true;
  // Number of times the terminal was actually looked at.
  long long DevicePolls() const { return devicePolls; }

 private:
  bool PollDevice();
  // Waits up to timeoutMs (0: not at all, -1: for ever) for input, reads what
  // there is and decodes it into keys.
  void TakeInput(int timeoutMs);
  void DecodeInput(bool final);
  void HandleResize();
  void WriteOut(std::string_view text);

  bool active = false;
  int input = -1;
  int output = -1;
  ColourMode colourMode = ColourMode::Ansi16;
  bool tooSmall = false;

  TerminalView view;
  ViewGrid shown{};
  ViewGrid wanted{};
  bool dirty = false;
  std::string pending;

  KeyQueue keys;
  uint8_t bytes[64] = {};
  std::size_t byteCount = 0;
  long long lastByteTime = 0;

  PollThrottle throttle;
  long long lastFlush = 0;
  long long devicePolls = 0;
};

// The one terminal device of the program.
inline TerminalDevice terminalDevice;

}  // namespace chess::platform
