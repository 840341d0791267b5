// The endgame table browser: reads its tables from the current directory and talks on the
// standard streams, through the terminal when there is one.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "program.h"
#include "terminal.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::unique_ptr<endgamebase::InputSource> input;
  if (isatty(STDIN_FILENO)) {
    input = std::make_unique<endgamebase::TerminalInput>();
  } else {
    input = std::make_unique<endgamebase::StreamInput>(std::cin);
  }
  return endgamebase::RunEndgamebase(*input, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0);
}
