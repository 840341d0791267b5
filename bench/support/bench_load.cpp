/*
 * Resets the program state, loads the FEN and only then generates root moves, since these depend
 * on the loaded board.
 */
#include "bench/support/bench_load.h"

#include <cstdio>
#include <string>

#include "board/movegen.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/program_state.h"
#include "control/record.h"
#include "notation/fen.h"
#include "platform/program_exit.h"
#include "search/searchtables.h"

namespace chess::bench {

void LoadBenchPosition(const char* fen) {
  ResetProgramState();
  std::string error;
  if (!fen::LoadFen(fen, error)) {
    std::fprintf(stderr, "bad position %s: %s\n", fen, error.c_str());
    throw platform::ProgramExit{1};
  }
  // Equal values make the record empty; the index it starts at depends on the side to move.
  RecordStart = RecordPos = RecordEnd = sideToMove;
  GameRecord[0].move.from = 0;
  Continuing = false;
  LastScore = 0;
  mainline[0].from = 0;
  int16_t kingMoves = 0;
  GenerateMoves(RootMoves, RootCount, kingMoves);
  checkmoves();
}

}  // namespace chess::bench
