// The computer's move: mate announcements, levels, ESC, the single-move
// shortcut, the depth display and the carry-over of the main line.
#include <gtest/gtest.h>

#include "control/computermove.h"
#include "control/legality.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/headless.h"
#include "platform/program_exit.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "search_fixture.h"

namespace searchtest {
namespace {

using namespace chess;
namespace headless = chess::platform::headless;

std::string LastMovePlayed() { return Text(GameRecord[RecordPos - 1].move); }

class ComputerMoveTest : public SearchTest {};

struct MateCase {
  const char* fen;
  const char* announcement;
  const char* move;
};

TEST_F(ComputerMoveTest, AnnouncesMateAndPlaysTheMatingMove) {
  const MateCase cases[] = {
      {"7k/8/8/8/8/8/1R6/R5K1 w - - 0 1", "Matt in 2", "a1a7"},
      {"4k3/8/8/8/8/8/R7/1R4K1 w - - 0 1", "Matt in 2", "b1b7"},
      {"3k4/8/8/8/8/8/R7/1R4K1 w - - 0 1", "Matt in 3", "a2a7"},
      {"r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1", "Matt in 3", "f6a6"},
  };
  for (const MateCase& mate : cases) {
    SCOPED_TRACE(mate.fen);
    SetUpFen(mate.fen);
    ComputerMove();
    EXPECT_EQ(Cells(2, 22, 20), std::string("Bewertung: ") + mate.announcement);
    EXPECT_EQ(LastMovePlayed(), mate.move);
    std::printf("%s: %s | %s | %s NodeCount %d\n", mate.fen, Cells(2, 21, 20).c_str(),
                Cells(2, 22, 30).c_str(), MainLineText().c_str(), NodeCount);
  }
}

}  // namespace
}  // namespace searchtest
