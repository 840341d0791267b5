// Found by the UCI fuzzer: "go wtime 333333333333312" overflowed when the
// budget became a clock duration. Clock values of any size now give a budget
// that converts to steady_clock ticks, and ordinary values keep theirs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "time_budget.h"

namespace {

using chess::uci::AllocateTime;
using chess::uci::ClockParameters;

constexpr int64_t Largest = std::numeric_limits<int64_t>::max();

bool FitsTheClock(int64_t ms) {
  using Ticks = std::chrono::steady_clock::duration;
  return ms >= 0 && ms <= std::chrono::duration_cast<std::chrono::milliseconds>(Ticks::max()).count();
}

TEST(UciClock, HugeClockValuesGiveABudgetTheClockCanHold) {
  ClockParameters huge;
  huge.time[0] = 333333333333312;
  huge.increment[0] = Largest;
  const auto budget = AllocateTime(huge, 0);
  ASSERT_TRUE(budget);
  EXPECT_TRUE(FitsTheClock(budget->hardMs));
  EXPECT_TRUE(FitsTheClock(budget->softMs));

  ClockParameters moveTime;
  moveTime.moveTime = Largest;
  EXPECT_TRUE(FitsTheClock(AllocateTime(moveTime, 1)->hardMs));
}

TEST(UciClock, OrdinaryClocksKeepTheirBudget) {
  ClockParameters clock;
  clock.time[0] = 60000;
  clock.increment[0] = 1000;
  const auto budget = AllocateTime(clock, 0);
  ASSERT_TRUE(budget);
  const int64_t target = (60000 - 50) / 40 + 750;
  EXPECT_EQ(budget->hardMs, target * 3 / 2);
  EXPECT_EQ(budget->softMs, target / 2);
}

}  // namespace
