/*
 * Puts a test position and its root move lists into the program's global state, which the search
 * reads directly, and turns the stored main line back into text.
 */
#include "search_fixture.h"

#include "board/movegen.h"
#include "board/repetition.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/program_state.h"
#include "control/record.h"
#include "control/settings.h"
#include "notation/fen.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/panel.h"
#include "screen/pictures.h"
#include "screen/text.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace searchtest {

using namespace chess;
namespace headless = chess::platform::headless;

void FillRootMoves() {
  int16_t kingMoves = 0;
  GenerateMoves(RootMoves, RootCount, kingMoves);
  checkmoves();
}

void SetUpFen(std::string_view fen, bool fillRootMoves) {
  std::string error;
  // A fatal assertion leaves only this function, so the calling test runs on after a malformed
  // FEN.
  ASSERT_TRUE(fen::LoadFen(fen, error)) << error;
  // Equal indices make the record empty; it starts at the index of the side to move, not always at
  // 0.
  RecordStart = RecordPos = RecordEnd = sideToMove;
  GameRecord[0].move.from = 0;
  Continuing = false;
  LastScore = 0;
  // A from of 0 ends the line, so clearing the first move empties it for MainLineText.
  mainline[0].from = 0;
  DrawBoard();
  if (!fillRootMoves) return;
  try {
    FillRootMoves();
  } catch (const platform::ProgramExit&) {
    FAIL() << "the root moves of " << fen << " end the program: " << headless::RowText(25);
  }
}

std::string MainLineText() {
  std::string line;
  for (const Move& move : mainline) {
    if (move.from == 0) break;
    if (!line.empty()) line += ' ';
    line += Text(move);
  }
  return line;
}

void SearchTest::SetUp() {
  headless::Use();
  LoadScreenData();
  ResetProgramState();
  FillRootMoves();
}

}  // namespace searchtest
