// The message flash: beep, message, wait for a key without reading it, clear.
#include "screen/message.h"

#include <string>

#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "screen/layout.h"
#include "screen/text.h"
#include "screen_fixture.h"

namespace chess {
namespace {

namespace headless = platform::headless;
using testsupport::Cells;
using testsupport::TrimmedCells;

class MessageTest : public screentest::ScreenTest {};

// The message row while the flash waits: the headless device ends the program
// there when no key is scripted.
std::string RowWhileWaiting(std::string_view message, RowRest rest) {
  try {
    FlashMessage(message, rest);
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
    return TrimmedCells(1, MessageRow);
  }
  ADD_FAILURE() << "the flash did not wait";
  return {};
}

TEST_F(MessageTest, TheMessageShowsWithABeepOverTheRowOrWithTheRowCleared) {
  struct Case {
    RowRest rest;
    const char* shown;
  };
  const Case cases[] = {
      {RowRest::Cleared, " Illegaler Zug!"},
      {RowRest::Kept, " Illegaler Zug!ingMoves"},
  };
  for (const Case& c : cases) {
    headless::Use();
    GotoCell(2, MessageRow);
    WriteText("Fehler in GetKingMoves");
    EXPECT_EQ(RowWhileWaiting("Illegaler Zug!", c.rest), c.shown);
    EXPECT_EQ(headless::BellCount(), 1);
  }
}

TEST_F(MessageTest, TheKeyThatEndsTheFlashIsLeftForTheNextInput) {
  for (const RowRest rest : {RowRest::Cleared, RowRest::Kept}) {
    headless::Use();
    GotoCell(2, MessageRow);
    WriteText("Fehler in GetKingMoves");
    GotoCell(1, MessageRow + 1);
    WriteText("below");
    headless::PushKeys("k");
    FlashMessage("Partie zu lang!", rest);
    EXPECT_EQ(TrimmedCells(1, MessageRow), "");
    EXPECT_EQ(Cells(1, MessageRow + 1, 5), "below");
    EXPECT_EQ(platform::ReadKey(), 'k');
  }
}

}  // namespace
}  // namespace chess
