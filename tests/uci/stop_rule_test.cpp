// The stop rule: the node and depth limits, the soft limit by how settled the
// best move is, and the panic limit after a fail low.
#include "stop_rule.h"

#include <gtest/gtest.h>

namespace ucitest {
namespace {

using chess::uci::DecideStop;
using chess::uci::SearchLimits;
using chess::uci::SearchProgress;
using chess::uci::StopDecision;
using chess::uci::Window;
using std::chrono::milliseconds;

// DecideStop is checked as a table: each row gives limits and one moment of a search. Limits count
// as reached on equality, so most come in pairs such as 999 and 1000 nodes or 299 and 300 ms.
TEST(UciStopRule, DecisionRule) {
  constexpr auto Go = StopDecision::Go;
  constexpr auto Before = StopDecision::StopBeforeIteration;
  constexpr auto Now = StopDecision::StopNow;
  constexpr int64_t NoClock = -1;
  struct Case {
    const char* what;
    SearchLimits limits;
    int64_t elapsedMs;  // NoClock: the clock was not read at this node
    // True at the point between two iterations, where depth is the one about to begin: with a
    // limit of 3, depth 3 still runs and depth 4 is stopped.
    bool iterationStart;
    int depth;
    Window window;
    // How many iterations in a row kept the best move; 0 means that it has just changed.
    int settled;
    bool pondering;
    uint64_t nodes;
    StopDecision decision;
  };
  // A soft limit of 0 leaves softStop unset, which means no soft limit at all, not one that is
  // spent at once.
  auto timed = [](int64_t hard, int64_t soft, int64_t panic) {
    SearchLimits limits;
    limits.hardStop = milliseconds(hard);
    if (soft != 0) limits.softStop = milliseconds(soft);
    limits.panicStop = milliseconds(panic);
    return limits;
  };
  SearchLimits nodes;
  nodes.nodes = 1000;
  SearchLimits depth;
  depth.depth = 3;
  const SearchLimits clock = timed(300, 100, 600);
  // The same clock without its panic limit; after a fail low the hard limit of 300 ms then applies
  // again.
  const SearchLimits noPanic = [&] {
    SearchLimits limits = timed(300, 100, 600);
    limits.panicStop.reset();
    return limits;
  }();
  // The soft rows follow from 100 ms: a best move kept twice gives 80, so 79 goes on and 80 stops,
  // and from three times on it stays at 60. The soft limit answers StopBeforeIteration, while the
  // node, hard and panic limits cut into an iteration with StopNow. After a fail low 599 ms is
  // still allowed, although the hard limit is 300. While pondering, 1000 ms passes every time
  // limit and the search still goes on, but 1000 nodes stop it.
  const Case cases[] = {
      {"no limits", SearchLimits{}, 100000, true, 9, Window::Inside, 0, false, 1 << 30, Go},
      {"node limit reached", nodes, NoClock, false, 4, Window::Inside, 0, false, 1000, Now},
      {"node limit not reached", nodes, NoClock, false, 4, Window::Inside, 0, false, 999, Go},
      {"depth done at the next iteration", depth, NoClock, true, 4, Window::Inside, 0, false, 0, Before},
      {"depth limit's last iteration", depth, NoClock, true, 3, Window::Inside, 0, false, 0, Go},
      {"depth only counts at an iteration's start", depth, NoClock, false, 4, Window::Inside, 0, false, 0,
       Go},
      // The soft limit of 100 ms: 150, 110, 80, 60 % as the best move settles.
      {"a new best move: 150 % of the soft limit", clock, 149, true, 5, Window::Inside, 0, false, 0, Go},
      {"a new best move spent its 150 %", clock, 150, true, 5, Window::Inside, 0, false, 0, Before},
      {"kept once: 110 %", clock, 109, true, 5, Window::Inside, 1, false, 0, Go},
      {"kept once, spent", clock, 110, true, 5, Window::Inside, 1, false, 0, Before},
      {"kept twice: 80 %", clock, 79, true, 5, Window::Inside, 2, false, 0, Go},
      {"kept twice, spent", clock, 80, true, 5, Window::Inside, 2, false, 0, Before},
      {"kept three times: 60 %", clock, 59, true, 5, Window::Inside, 3, false, 0, Go},
      {"kept three times, spent", clock, 60, true, 5, Window::Inside, 3, false, 0, Before},
      {"kept longer: still 60 %", clock, 60, true, 5, Window::Inside, 7, false, 0, Before},
      {"the soft limit only before an iteration", clock, 200, false, 5, Window::Inside, 3, false, 0, Go},
      {"the first iteration always completes", clock, 200, true, 1, Window::Inside, 3, false, 0, Go},
      {"no soft limit without a clock reading", clock, NoClock, true, 5, Window::Inside, 3, false, 0, Go},
      {"no soft limit given", timed(300, 0, 600), 200, true, 5, Window::Inside, 3, false, 0, Go},
      {"hard limit reached", clock, 300, false, 5, Window::Inside, 0, false, 0, Now},
      {"hard limit not reached", clock, 299, false, 5, Window::Inside, 0, false, 0, Go},
      {"after a fail low the panic limit", clock, 599, false, 5, Window::FailedLow, 0, false, 0, Go},
      {"the panic limit reached", clock, 600, false, 5, Window::FailedLow, 0, false, 0, Now},
      {"after a fail high the hard limit", clock, 300, false, 5, Window::FailedHigh, 0, false, 0, Now},
      {"a fail low without a panic limit", noPanic, 300, false, 5, Window::FailedLow, 0, false, 0, Now},
      {"pondering: no time limit", clock, 1000, true, 5, Window::Inside, 3, true, 0, Go},
      {"pondering: the node limit still counts", nodes, NoClock, false, 5, Window::Inside, 0, true, 1000,
       Now},
  };
  for (const Case& c : cases) {
    // A fresh object for each row, so that a clock reading of one row cannot reach the next.
    SearchProgress progress;
    progress.nodes = c.nodes;
    // For NoClock the reading stays unset instead of being passed as -1: the rule has to cope with
    // nodes at which the clock was not read.
    if (c.elapsedMs != NoClock) progress.elapsed = milliseconds(c.elapsedMs);
    progress.pondering = c.pondering;
    progress.iterationStart = c.iterationStart;
    progress.depth = c.depth;
    progress.window = c.window;
    progress.settledIterations = c.settled;
    EXPECT_EQ(DecideStop(c.limits, progress), c.decision) << c.what;
  }
}

}  // namespace
}  // namespace ucitest
