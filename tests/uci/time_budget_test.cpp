// The allocation rule for clock times.
#include "time_budget.h"

#include <gtest/gtest.h>

namespace ucitest {
namespace {

using chess::uci::AllocateTime;
using chess::uci::ClockParameters;

TEST(UciTimeBudget, AllocationRule) {
  struct Case {
    const char* what;
    ClockParameters clock;
    uint8_t side;
    int64_t hard;  // -1: no limit
    int64_t soft;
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
  const Case cases[] = {
      {"nothing given", ClockParameters{}, 0, -1, 0},
      {"movetime less a tenth, at most 30 ms", moveTime, 0, 970, 0},
      {"short movetime", shortMoveTime, 1, 5, 0},
      {"a thirtieth plus 3/4 of the increment, twice that at most", times(60000, 1000, 1000, 0), 0, 5500,
       1375},
      {"the side to move's clock", times(60000, 30000, 1000, 0), 1, 2000, 500},
      {"moves to go", lastMove, 0, 5700, 3000},
      {"never below the reserve", times(100, 100, 0, 0), 0, 6, 1},
      {"an empty clock", times(0, 0, 0, 0), 0, 1, 1},
  };
  for (const Case& c : cases) {
    const auto budget = AllocateTime(c.clock, c.side);
    if (c.hard < 0) {
      EXPECT_FALSE(budget) << c.what;
      continue;
    }
    ASSERT_TRUE(budget) << c.what;
    EXPECT_EQ(budget->hardMs, c.hard) << c.what;
    EXPECT_EQ(budget->softMs, c.soft) << c.what;
  }
}

}  // namespace
}  // namespace ucitest
