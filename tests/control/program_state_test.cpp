// The reset of the whole program: whatever ran before, a computer move after
// ResetProgramState searches the same tree as one after the first reset.
#include "control/program_state.h"

#include <gtest/gtest.h>

#include <string>

#include "control/computermove.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "control/settings.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "session.h"

namespace controltest {
namespace {

using namespace chess;

struct Outcome {
  Move move;
  int64_t nodeCount;
  uint64_t calls;
  std::array<Move, MaxPly> line;
  PositionSnapshot position;
};

// The computer's first move of a game at level 2 after a reset.
Outcome FirstMoveAfterReset() {
  ResetProgramState();
  EXPECT_EQ(Level, 9);
  EXPECT_EQ(SelectiveDepth, 4);
  EXPECT_EQ(QuietLimit, 0);
  EXPECT_EQ(loop::Mode, PlayMode);
  Level = 2;
  SetLevel();
  Regenerate();
  ComputerMove();
  return {GameRecord[RecordPos - 1].move, NodeCount, SearchCalls, mainline, TakeSnapshot()};
}

TEST_F(ControlTest, ResetProgramStateForgetsEverythingAGameLeftBehind) {
  const Outcome first = FirstMoveAfterReset();
  // A game with other settings fills the record, the killers, the main line
  // and the repetition history, and leaves the loop in monitor mode.
  SelectiveDepth = 2;
  QuietLimit = 1;
  Level = 3;
  SetLevel();
  for (int i = 0; i < 6; ++i) {
    Regenerate();
    ComputerMove();
  }
  loop::Mode = MonitorMode;
  loop::RegenerateFlag = true;

  const Outcome again = FirstMoveAfterReset();
  EXPECT_EQ(again.move.from, first.move.from);
  EXPECT_EQ(again.move.to, first.move.to);
  EXPECT_EQ(again.nodeCount, first.nodeCount);
  EXPECT_EQ(again.calls, first.calls);
  for (int p = 0; p < MaxPly; ++p) {
    EXPECT_EQ(again.line[p].from, first.line[p].from) << p;
    EXPECT_EQ(again.line[p].to, first.line[p].to) << p;
  }
  EXPECT_EQ(again.position, first.position);
  EXPECT_EQ(RecordPos, 1);
}

}  // namespace
}  // namespace controltest
