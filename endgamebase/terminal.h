// Keys and lines from a terminal on standard input: keys in raw mode without echo (one key
// is one byte, one UTF-8 character or one escape sequence), lines in the terminal's own line
// mode with its echo. The terminal settings are restored after every key, on the signals that
// end the program, and before Control-Z stops it; fg takes the key mode again and draws the
// screen anew.
#pragma once

#include <optional>
#include <string>

#include "console.h"

namespace endgamebase {

// The message for a terminal on fd that is smaller than columns x rows; nothing when it is
// large enough or does not tell its size.
std::optional<std::string> TerminalTooSmall(int fd, int columns, int rows);

class TerminalInput : public InputSource {
 public:
  TerminalInput();
  ~TerminalInput() override;
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  std::optional<char> ReadKey() override;
  std::optional<std::string> ReadLine() override;
  bool EchoesLines() const override;

 private:
  // The next byte within the time, kept for the next read; -1 when none comes.
  int PeekByte(int timeoutMs);
  bool NextByte(char& c);

  int held_ = -1;  // a byte read ahead, or -1
};

}  // namespace endgamebase
