// The allocation rule for clock times.
#include "time_budget.h"

#include <gtest/gtest.h>

namespace ucitest {
namespace {

using chess::uci::AllocateTime;
using chess::uci::ClockParameters;

// The three limits come from one target time: soft is half of it, hard 1.5 times and panic 3
// times, before the caps for a short clock apply. All divisions round down.
TEST(UciTimeBudget, AllocationRule) {
  struct Case {
    const char* what;
    ClockParameters clock;
    // Index into the clock's times and increments: 0 for White, 1 for Black.
    uint8_t side;
    int64_t overhead;
    int64_t hard;  // -1: no limit
    int64_t soft;
    int64_t panic;  // the hard limit of a re-search after a fail low
  };
  auto times = [](int64_t white, int64_t black, int64_t whiteInc, int64_t blackInc) {
    ClockParameters clock;
    clock.time[0] = white;
    clock.time[1] = black;
    clock.increment[0] = whiteInc;
    clock.increment[1] = blackInc;
    return clock;
  };
  ClockParameters moveTime;
  moveTime.moveTime = 1000;
  ClockParameters shortMoveTime;
  shortMoveTime.moveTime = 5;
  ClockParameters lastMove = times(6000, 6000, 0, 0);
  lastMove.movesToGo = 1;
  ClockParameters lastSecond = times(1000, 1000, 0, 0);
  lastSecond.movesToGo = 1;
  ClockParameters manyToGo = times(60000, 60000, 0, 0);
  manyToGo.movesToGo = 100;
  // Black's row uses only Black's clock: (30000 - 50) / 40 = 748, which gives 374, 1122 and 2244.
  // With movestogo 100 the divisor stays 40: 59950 / 40 = 1498. In the fail low row a quarter of
  // 500 is 125, less than the hard limit of 129, so the panic limit stays at 129. Even an empty
  // clock yields 1 ms, not 0.
  const Case cases[] = {
      {"nothing given", ClockParameters{}, 0, 50, -1, 0, 0},
      {"movetime less the overhead", moveTime, 0, 50, 950, 0, 950},
      {"short movetime: at most half of it goes", shortMoveTime, 1, 50, 3, 0, 3},
      // target = (60000 - 50) / 40 + 3/4 of 1000 = 2248
      {"a fortieth plus 3/4 of the increment, 1.5 times that at most, 3 times after a fail low",
       times(60000, 1000, 1000, 0), 0, 50, 3372, 1124, 6744},
      {"the side to move's clock", times(60000, 30000, 1000, 0), 1, 50, 1122, 374, 2244},
      // 6000 - 50 - (10 + 6000 / 50) = 5820
      {"one move to go: all but the overhead and the margin", lastMove, 0, 50, 5820, 2975, 5820},
      {"Move Overhead and the margin stay on the clock", lastSecond, 0, 300, 1000 - 300 - 30, 350, 670},
      {"movestogo beyond 40 counts as 40", manyToGo, 1, 50, 2247, 749, 4494},
      // target = 450 / 40 + 75 = 86: three times that would be over half the clock
      {"a fail low gets at most a quarter of the clock", times(500, 500, 100, 100), 0, 50, 129, 43, 129},
      {"little time left", times(100, 100, 0, 0), 0, 50, 1, 1, 3},
      {"an empty clock", times(0, 0, 0, 0), 0, 50, 1, 1, 1},
  };
  for (const Case& c : cases) {
    const auto budget = AllocateTime(c.clock, c.side, c.overhead);
    // Without a time or a movetime there is no budget object, so the soft and panic columns of
    // that row are not read.
    if (c.hard < 0) {
      EXPECT_FALSE(budget) << c.what;
      continue;
    }
    // Asserted because the budget is dereferenced below.
    ASSERT_TRUE(budget) << c.what;
    EXPECT_EQ(budget->hardMs, c.hard) << c.what;
    EXPECT_EQ(budget->softMs, c.soft) << c.what;
    EXPECT_EQ(budget->panicMs, c.panic) << c.what;
  }
}

}  // namespace
}  // namespace ucitest
