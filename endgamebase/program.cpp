/*
 * Draws the main menu and runs the chosen endgame's analysis until another key ends it.
 * RunEndgamebase attaches the console, calls RunProgram and turns the exceptions it catches into
 * an exit status. The promotion tables are loaded once before the menu, while the mate tables are
 * read anew at each choice into the blocks allocated at the start.
 */
#include "program.h"

#include <algorithm>
#include <array>
#include <new>
#include <ostream>
#include <string>
#include <string_view>

#include "analysis.h"
#include "endgame.h"
#include "endgamebase_build.h"
#include "tables.h"

namespace endgamebase {
namespace {

// The last text is split after \x81 because a hex escape takes in every hex digit behind it, and
// the c that follows is one.
constexpr std::array<std::string_view, 20> kMenu = {
    "",
    "",
    "",
    "",
    "                          "
    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB",
    "                          \xBA T R O V A N E   1.08 \xBA",
    "                          "
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC",
    "",
    "                         Analysiert KBK bis zum Matt",
    "                           bzw. bis zur Umwandlung",
    "",
    "",
    "                                  (1) KBK",
    "                                  (2) KDK",
    "                                  (3) KTK",
    "",
    "                                (4) Beenden",
    "",
    "",
    "                      Entsprechende Zifferntaste dr\x81"
    "cken",
};

// One byte of code page 437 is one column.
constexpr int WidestLine() {
  std::size_t widest = 0;
  for (const std::string_view line : kMenu) widest = std::max(widest, line.size());
  return static_cast<int>(widest);
}

}  // namespace

int MenuColumns() { return WidestLine(); }

int MenuRows() { return static_cast<int>(kMenu.size()); }

int RunProgram() {
  AllocateTables();
  LoadTablePair(build::TableFiles[build::PawnPromotionWhite], build::TableFiles[build::PawnPromotionBlack],
                PromotionTableWhite, PromotionTableBlack);
  restoreFlag = false;
  for (;;) {
    ClearScreen();
    for (const std::string_view line : kMenu) WriteLine(line);
    const char key = ReadKey();
    if (key != '1' && key != '2' && key != '3') return 0;
    SetEndgame(key);
    title = TitleOf(key);
    ClearScreen();
    // Overwrites the previous endgame's values in place. A failure halfway throws out of the loop,
    // so half-read tables never reach RunAnalysis.
    LoadTablePair(std::string(mateFileWhite), std::string(mateFileBlack), MateTableWhite, MateTableBlack);
    RunAnalysis();
  }
}

int RunEndgamebase(InputSource& input, std::ostream& output, std::ostream& errors, bool clearsScreen) {
  AttachConsole(input, output, clearsScreen);
  int status = 0;
  try {
    status = RunProgram();
  } catch (const EndOfInput&) {
    status = 0;
  } catch (const TableFileError& error) {
    // Flushed first, so that the screen written so far comes out before the message.
    output.flush();
    errors << error.what() << '\n';
    status = 1;
  } catch (const std::bad_alloc&) {
    // The four tables alone take 4 x 64 x 2048 = 524288 bytes.
    output.flush();
    errors << "endgamebase: not enough memory for the tables\n";
    status = 1;
  }
  output.flush();
  return status;
}

}  // namespace endgamebase
