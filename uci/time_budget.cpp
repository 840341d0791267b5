#include "time_budget.h"

#include <algorithm>

namespace chess::uci {

namespace {

// Moves the remaining time is spread over when movestogo is not given, and
// at most when it is.
constexpr int64_t MovesAhead = 40;
// Kept on the clock beyond the move overhead: 10 ms and a fiftieth.
int64_t SafetyMargin(int64_t time) { return 10 + time / 50; }
// Clock values beyond this (about 115 days) count as this, so that neither
// the budget nor its conversion to clock ticks can overflow.
constexpr int64_t MaxClockMs = 10'000'000'000;
int64_t ClockValue(int64_t ms) { return std::clamp<int64_t>(ms, 0, MaxClockMs); }

}  // namespace

std::optional<TimeBudget> AllocateTime(const ClockParameters& clock, uint8_t side, int64_t moveOverheadMs) {
  const int64_t overhead = ClockValue(moveOverheadMs);
  if (clock.moveTime) {
    const int64_t total = ClockValue(*clock.moveTime);
    const int64_t hard = std::max<int64_t>(1, total - std::min(overhead, total / 2));
    return TimeBudget{hard, 0, hard};
  }
  if (!clock.time[side]) return std::nullopt;
  const int64_t time = ClockValue(*clock.time[side]);
  const int64_t increment = ClockValue(clock.increment[side].value_or(0));
  const int64_t movesToGo = std::clamp<int64_t>(clock.movesToGo.value_or(MovesAhead), 1, MovesAhead);
  const int64_t usable = std::max<int64_t>(0, time - overhead);
  const int64_t target = usable / movesToGo + increment * 3 / 4;
  const int64_t reserve = usable - SafetyMargin(time);
  const int64_t hard = std::max<int64_t>(1, std::min(target * 3 / 2, reserve));
  const int64_t panic = std::max(hard, std::min({target * 3, reserve, usable / 4}));
  return TimeBudget{hard, std::max<int64_t>(1, std::min(target / 2, hard)), panic};
}

}  // namespace chess::uci
