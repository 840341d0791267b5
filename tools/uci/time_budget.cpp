#include "time_budget.h"

#include <algorithm>

namespace chess::uci {

namespace {

constexpr int64_t DefaultMovesToGo = 30;
constexpr int64_t MaxMovesToGo = 50;
// Kept off the clock: the larger of 50 ms and a twentieth of the time, but
// never more than half of it.
int64_t Reserve(int64_t time) { return std::min(time / 2, std::max<int64_t>(50, time / 20)); }

}  // namespace

std::optional<TimeBudget> AllocateTime(const ClockParameters& clock, uint8_t side) {
  if (clock.moveTime) {
    const int64_t total = std::max<int64_t>(1, *clock.moveTime);
    return TimeBudget{std::max<int64_t>(1, total - std::min<int64_t>(total / 10, 30)), 0};
  }
  if (!clock.time[side]) return std::nullopt;
  const int64_t time = std::max<int64_t>(0, *clock.time[side]);
  const int64_t increment = std::max<int64_t>(0, clock.increment[side].value_or(0));
  const int64_t movesToGo = std::clamp<int64_t>(clock.movesToGo.value_or(DefaultMovesToGo), 1, MaxMovesToGo);
  const int64_t target = time / movesToGo + increment * 3 / 4;
  const int64_t hard = std::max<int64_t>(1, std::min(2 * target, time - Reserve(time)));
  return TimeBudget{hard, std::max<int64_t>(1, std::min(target / 2, hard))};
}

}  // namespace chess::uci
