// Search benchmark: fixed positions, each searched as one computer move at
// level 8 and at level 9 to a fixed iteration depth, on the headless device.
// Prints per search the move, NodeCount, the calls of search, the time and
// the calls per second, then the totals.
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/support/bench_load.h"
#include "control/computermove.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "positions.h"
#include "screen/panel.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace {

using namespace chess;
using bench::BenchPosition;
using bench::benchPositions;

// Iteration depth of the level-9 searches (shown as 5 with the selective
// depth 4).
constexpr int16_t FixedIterationDepth = 9;

struct Totals {
  uint64_t calls = 0;
  double seconds = 0;
};

// One computer move from the position; prints its line and adds to totals.
void Run(const BenchPosition& position, int16_t level, int16_t deepest, Totals& totals) {
  bench::LoadBenchPosition(position.fen);
  Level = level;
  SetLevel();
  DeepestIteration = deepest;
  const uint64_t callsBefore = SearchCalls;
  const auto start = std::chrono::steady_clock::now();
  ComputerMove();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const uint64_t calls = SearchCalls - callsBefore;
  const auto text = MoveToText(GameRecord[RecordPos - 1].move);
  std::printf("%-17s level %d%s  move %.4s  NodeCount %8lld  nodes %10llu  %7.3f s  %9.0f nodes/s\n",
              position.name, level, level == 9 ? " to depth" : "         ", text.data(),
              static_cast<long long>(NodeCount), static_cast<unsigned long long>(calls), seconds,
              seconds > 0 ? calls / seconds : 0.0);
  totals.calls += calls;
  totals.seconds += seconds;
}

}  // namespace

int main() {
  try {
    platform::headless::Use();
    Totals level8;
    Totals all;
    for (const BenchPosition& position : benchPositions) {
      Totals one;
      Run(position, 8, 15, one);
      level8.calls += one.calls;
      level8.seconds += one.seconds;
      all.calls += one.calls;
      all.seconds += one.seconds;
    }
    for (const BenchPosition& position : benchPositions) Run(position, 9, FixedIterationDepth, all);
    constexpr int count = sizeof benchPositions / sizeof benchPositions[0];
    std::printf("level 8: %d moves, %.3f s, %.3f s per move on average\n", count, level8.seconds,
                level8.seconds / count);
    std::printf("total: %llu nodes, %.3f s, %.0f nodes/s\n", static_cast<unsigned long long>(all.calls),
                all.seconds, all.seconds > 0 ? all.calls / all.seconds : 0.0);
  } catch (const platform::ProgramExit& exit) {
    std::fprintf(stderr, "ended with status %d: %s\n", exit.status, platform::headless::RowText(25).c_str());
    return exit.status;
  }
  return 0;
}
