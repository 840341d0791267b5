// endgamebase in a Web Worker of the page: its console in the page's terminal
// widget, its tables in the worker's file system.
#include <ostream>

#include "datafolders.h"
#include "program.h"
#include "tables.h"
#include "web_console.h"

int main() {
  endgamebase::web::WidgetOutput buffer;
  std::ostream output(&buffer);
  endgamebase::SpareTableFolders = endgamebase::InstalledTableFolders();
  endgamebase::web::WidgetInput input(output);
  int status = 0;
  try {
    status = endgamebase::RunEndgamebase(input, output, output, true);
  } catch (const endgamebase::web::Interrupted&) {
    status = 130;
  }
  output.flush();
  return status;
}
