// Node budget benchmark: one computer move at level 1 from fixed positions,
// with the default selective depth 4 and with no selective zone (q0), on the
// headless device. Prints per move the selective depth, the move, NodeCount
// against the budget, the last iteration, the calls of search and the time.
#include <chrono>
#include <cstdio>
#include <string>

#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "control/settings.h"
#include "fen.h"
#include "platform/headless.h"
#include "platform/program_exit.h"
#include "screen/panel.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace {

using namespace chess;

struct BenchPosition {
  const char* name;
  const char* fen;
};

constexpr BenchPosition positions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"ruy lopez", "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"},
    {"middle game", "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 w - - 0 7"},
    {"rook ending", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
};

void LoadPosition(const char* fen) {
  std::string error;
  if (!fen::LoadFen(fen, error)) {
    std::fprintf(stderr, "bad position %s: %s\n", fen, error.c_str());
    throw platform::ProgramExit{1};
  }
  RecordStart = RecordPos = RecordEnd = sideToMove;
  GameRecord[0].move.from = 0;
  ForgetSearch();
  LastScore = 0;
  GenerateLegalRootMoves();
}

// The last iteration that completed, as shown behind "Suchtiefe: ".
int LastIteration() {
  int last = 0;
  for (int depth = 0; depth < int(NodeCountAfterIteration.size()); ++depth) {
    if (NodeCountAfterIteration[depth] >= 0) last = depth;
  }
  return last - SelectiveDepth;
}

double Run(const BenchPosition& position, int16_t selective) {
  LoadPosition(position.fen);
  SelectiveDepth = selective;
  Level = 1;
  SetLevel();
  const uint64_t callsBefore = SearchCalls;
  const auto start = std::chrono::steady_clock::now();
  ComputerMove();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto text = MoveToText(GameRecord[RecordPos - 1].move);
  std::printf("%-12s level 1 q%d  move %.4s  NodeCount %6d of %d  depth %2d  nodes %9llu  %7.3f s\n",
              position.name, selective, text.data(), NodeCount, NodeLimit, LastIteration(),
              static_cast<unsigned long long>(SearchCalls - callsBefore), seconds);
  return seconds;
}

}  // namespace

int main() {
  try {
    platform::headless::Use();
    for (const int16_t selective : {int16_t(4), int16_t(0)}) {
      double seconds = 0;
      for (const BenchPosition& position : positions) seconds += Run(position, selective);
      std::printf("level 1 q%d: %.3f s for %zu moves\n", selective, seconds, std::size(positions));
    }
  } catch (const platform::ProgramExit& exit) {
    std::fprintf(stderr, "ended with status %d: %s\n", exit.status, platform::headless::RowText(25).c_str());
    return exit.status;
  }
  return 0;
}
