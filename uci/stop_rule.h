// When a search is stopped: a pure rule over what the device gathers at a node.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace chess::uci {

using Clock = std::chrono::steady_clock;

struct SearchLimits {
  int depth = 0;       // last iteration as the display counts it; 0: none
  uint64_t nodes = 0;  // calls of search; 0: none
  std::optional<Clock::duration> hardStop;
  // No new iteration is begun after it, scaled by how settled the best move is.
  std::optional<Clock::duration> softStop;
  // Replaces hardStop while the root searches again after a fail low.
  std::optional<Clock::duration> panicStop;
  // A ponder search: the time limits count only from "ponderhit".
  bool ponder = false;
  // Whether the input is read during the search (and can stop it).
  bool listen = true;
};

// How the last iteration's score fell against its window.
enum class Window { Inside, FailedLow, FailedHigh };

// What the device knows at one node of the search.
struct SearchProgress {
  uint64_t nodes = 0;
  // Time since the clock started; nothing when the clock was not read here.
  std::optional<Clock::duration> elapsed;
  bool pondering = false;
  // The first node of a new iteration, and that iteration's displayed depth.
  bool iterationStart = false;
  int depth = 0;
  Window window = Window::Inside;
  // Iterations in a row that have kept the best root move.
  int settledIterations = 0;
};

enum class StopDecision {
  Go,
  // Before a new iteration: what is shown afterwards repeats the last one.
  StopBeforeIteration,
  StopNow,
};

// The soft limit in percent of the given one: a best move that has just
// changed earns more time, one that has stood for three iterations less.
int SoftPercent(int settledIterations);

StopDecision DecideStop(const SearchLimits& limits, const SearchProgress& progress);

}  // namespace chess::uci
