// How long one search may take, from the parameters of "go".
#pragma once

#include <cstdint>
#include <optional>

namespace chess::uci {

struct ClockParameters {
  std::optional<int64_t> time[2];       // wtime, btime (ms)
  std::optional<int64_t> increment[2];  // winc, binc (ms)
  std::optional<int64_t> movesToGo;
  std::optional<int64_t> moveTime;
};

// hardMs: the search is stopped then, wherever it is. softMs: no new
// iteration is begun after it (0: no such limit); the device scales it by how
// settled the best move is. panicMs: the hard limit while the root searches
// again after a fail low, when the best move so far has just turned out worse.
struct TimeBudget {
  int64_t hardMs;
  int64_t softMs;
  int64_t panicMs;
};

constexpr int64_t DefaultMoveOverheadMs = 50;

// The budget of the side to move, or nothing when no time is given.
// moveOverheadMs is the time lost between the engine and the clock per move.
std::optional<TimeBudget> AllocateTime(const ClockParameters& clock, uint8_t side,
                                       int64_t moveOverheadMs = DefaultMoveOverheadMs);

}  // namespace chess::uci
