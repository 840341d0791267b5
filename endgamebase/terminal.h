// Keys and lines from a terminal on standard input: keys in raw mode without echo, lines in
// the terminal's own line mode with its echo. The terminal settings are restored after every
// key, and on the signals that end the program.
#pragma once

#include "console.h"

namespace endgamebase {

class TerminalInput : public InputSource {
 public:
  TerminalInput();
  ~TerminalInput() override;
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;

  std::optional<char> ReadKey() override;
  std::optional<std::string> ReadLine() override;
};

}  // namespace endgamebase
