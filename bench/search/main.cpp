// Search benchmark: fixed positions, each searched as one computer move at
// level 8 and at level 9 to a fixed iteration depth, on the headless device.
// Prints per search the move, NodeCount, the calls of search, the time and
// the calls per second, then the totals.
#include <chrono>
#include <cstdio>
#include <string>

#include "board/movegen.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/program_state.h"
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
    {"italian", "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5"},
    {"queen's gambit", "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 3 4"},
    {"middle game", "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 w - - 0 7"},
    {"open middle game", "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10"},
    {"rook ending", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"pawn ending", "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1"},
    {"queen ending", "8/6k1/6p1/8/4Q3/6P1/5PK1/3q4 w - - 0 1"},
    {"mate in three", "r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1"},
};

// Iteration depth of the level-9 searches (shown as 5 with the selective
// depth 4).
constexpr int16_t FixedIterationDepth = 9;

struct Totals {
  uint64_t calls = 0;
  double seconds = 0;
};

void LoadPosition(const char* fen) {
  ResetProgramState();
  std::string error;
  if (!fen::LoadFen(fen, error)) {
    std::fprintf(stderr, "bad position %s: %s\n", fen, error.c_str());
    throw platform::ProgramExit{1};
  }
  RecordStart = RecordPos = RecordEnd = sideToMove;
  GameRecord[0].move.from = 0;
  Continuing = false;
  LastScore = 0;
  mainline[0].from = 0;
  int16_t kingMoves = 0;
  GenerateMoves(RootMoves, RootCount, kingMoves);
  checkmoves();
}

// One computer move from the position; prints its line and adds to totals.
void Run(const BenchPosition& position, int16_t level, int16_t deepest, Totals& totals) {
  LoadPosition(position.fen);
  Level = level;
  SetLevel();
  DeepestIteration = deepest;
  const uint64_t callsBefore = SearchCalls;
  const auto start = std::chrono::steady_clock::now();
  ComputerMove();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const uint64_t calls = SearchCalls - callsBefore;
  const auto text = MoveToText(GameRecord[RecordPos - 1].move);
  std::printf("%-17s level %d%s  move %.4s  NodeCount %8d  nodes %10llu  %7.3f s  %9.0f nodes/s\n",
              position.name, level, level == 9 ? " to depth" : "         ", text.data(), NodeCount,
              static_cast<unsigned long long>(calls), seconds, seconds > 0 ? calls / seconds : 0.0);
  totals.calls += calls;
  totals.seconds += seconds;
}

}  // namespace

int main() {
  try {
    platform::headless::Use();
    Totals level8;
    Totals all;
    for (const BenchPosition& position : positions) {
      Totals one;
      Run(position, 8, 15, one);
      level8.calls += one.calls;
      level8.seconds += one.seconds;
      all.calls += one.calls;
      all.seconds += one.seconds;
    }
    for (const BenchPosition& position : positions) Run(position, 9, FixedIterationDepth, all);
    constexpr int count = sizeof positions / sizeof positions[0];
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
