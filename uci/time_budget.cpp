#include "time_budget.h"

#include <algorithm>

namespace chess::uci {

namespace {

constexpr int64_t DefaultMovesToGo = 30;
constexpr int64_t MaxMovesToGo = 50;
// Kept off the clock: the larger of 50 ms and a twentieth of the time, but
// never more than half of it.
int64_t Reserve(int64_t time) { return std::min(time / 2, std::max<int64_t>(50, time / 20)); }
// Clock values beyond this (about 115 days) count as this, so that neither
// the budget nor its conversion to clock ticks can overflow.
constexpr int64_t MaxClockMs = 10'000'000'000;
int64_t ClockValue(int64_t ms) { return std::clamp<int64_t>(ms, 0, MaxClockMs); }

}  // namespace

std::optional<TimeBudget> AllocateTime(const ClockParameters& clock, uint8_t side) {
  if (clock.moveTime) {
    const int64_t total = std::max<int64_t>(1, ClockValue(*clock.moveTime));
    return TimeBudget{std::max<int64_t>(1, total - std::min<int64_t>(total / 10, 30)), 0};
  }
  if (!clock.time[side]) return std::nullopt;
  const int64_t time = ClockValue(*clock.time[side]);
  const int64_t increment = ClockValue(clock.increment[side].value_or(0));
  const int64_t movesToGo = std::clamp<int64_t>(clock.movesToGo.value_or(DefaultMovesToGo), 1, MaxMovesToGo);
  const int64_t target = time / movesToGo + increment * 3 / 4;
  const int64_t hard = std::max<int64_t>(1, std::min(2 * target, time - Reserve(time)));
  return TimeBudget{hard, std::max<int64_t>(1, std::min(target / 2, hard))};
}

}  // namespace chess::uci
