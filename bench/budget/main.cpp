// Node budget benchmark: one computer move at level 1 from fixed positions,
// with the default selective depth 4 and with no selective zone (q0), on the
// headless device. Prints per move the selective depth, the move, NodeCount
// against the budget, the last iteration, the calls of search and the time.
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/search/positions.h"
#include "bench/support/bench_load.h"
#include "control/computermove.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/panel.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace {

using namespace chess;

// Positions of the search benchmark, by name.
constexpr std::array<const char*, 4> positionNames = {"start", "ruy lopez", "middle game", "rook ending"};

// The last iteration that completed, as shown behind "Suchtiefe: ".
int LastIteration() {
  int last = 0;
  for (int depth = 0; depth < int(NodeCountAfterIteration.size()); ++depth) {
    if (NodeCountAfterIteration[depth] >= 0) last = depth;
  }
  return last - SelectiveDepth;
}

double Run(const char* name, int16_t selective) {
  bench::LoadBenchPosition(bench::BenchFen(name).data());
  SelectiveDepth = selective;
  Level = 1;
  SetLevel();
  const uint64_t callsBefore = SearchCalls;
  const auto start = std::chrono::steady_clock::now();
  ComputerMove();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto text = MoveToText(GameRecord[RecordPos - 1].move);
  std::printf("%-12s level 1 q%d  move %.4s  NodeCount %6lld of %d  depth %2d  nodes %9llu  %7.3f s\n", name,
              selective, text.data(), static_cast<long long>(NodeCount), NodeLimit, LastIteration(),
              static_cast<unsigned long long>(SearchCalls - callsBefore), seconds);
  return seconds;
}

}  // namespace

int main() {
  try {
    platform::headless::Use();
    for (const int16_t selective : {int16_t(4), int16_t(0)}) {
      double seconds = 0;
      for (const char* name : positionNames) seconds += Run(name, selective);
      std::printf("level 1 q%d: %.3f s for %zu moves\n", selective, seconds, positionNames.size());
    }
  } catch (const platform::ProgramExit& exit) {
    std::fprintf(stderr, "ended with status %d: %s\n", exit.status, platform::headless::RowText(25).c_str());
    return exit.status;
  }
  return 0;
}
