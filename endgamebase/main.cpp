// The endgame table browser: reads its tables from the current directory (or else from
// its installed data folder) and talks on the standard streams, through the terminal when
// there is one. A terminal on the output must hold the menu.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "datafolders.h"
#include "program.h"
#include "tables.h"
#include "terminal.h"

int main() {
  std::ios::sync_with_stdio(false);
  if (const auto tooSmall =
          endgamebase::TerminalTooSmall(STDOUT_FILENO, endgamebase::MenuColumns(), endgamebase::MenuRows())) {
    std::cerr << *tooSmall << '\n';
    return 1;
  }
  endgamebase::SpareTableFolders = endgamebase::InstalledTableFolders();
  std::unique_ptr<endgamebase::InputSource> input;
  if (isatty(STDIN_FILENO)) {
    input = std::make_unique<endgamebase::TerminalInput>();
  } else {
    input = std::make_unique<endgamebase::StreamInput>(std::cin);
  }
  return endgamebase::RunEndgamebase(*input, std::cout, std::cerr, isatty(STDOUT_FILENO) != 0);
}
