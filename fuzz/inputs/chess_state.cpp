#include "chess_state.h"

#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/moveentry.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/display.h"
#include "platform/headless.h"
#include "screen/pictures.h"
#include "screen/text.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace chess::fuzz {

void ResetChessState() {
  static bool picturesLoaded = false;
  platform::headless::Use();
  // No harness looks at pixels; drawing them cost most of an execution.
  platform::MutePixels(true);
  if (!picturesLoaded) {
    picturesLoaded = true;
    ExitStatusOf(LoadScreenData);
  }
  SetTextColour(15);
  InitConstants();
  ClearBoard();
  SetStartPosition();
  positional = 0;
  ply = 0;
  GameRecord = {};
  RecordPos = RecordEnd = RecordStart = 0;
  RootMoves = {};
  RootCount = 0;
  RootOrder = {};
  InputLine = {};
  EnteredFrom = EnteredTo = 0;
  Level = 1;
  SelectiveDepth = 4;
  QuietLimit = 0;
  NodeLimit = 2500;
  NodeCount = 0;
  AbortFlag = false;
  Continuing = false;
  LastScore = 0;
  DeepestIteration = 15;
  pvTable = {};
  mainline = {};
  killers = {};
  loop::Mode = PlayMode;
  loop::NewGameFlag = false;
  loop::RegenerateFlag = false;
}

std::string CheckBoardFrame() {
  for (int square = 0; square < BoardSize; ++square) {
    const SquareContent content = board[square];
    if (!IsPlayingSquare(square)) {
      if (content != borderSquare) return "border square " + std::to_string(square) + " overwritten";
    } else if (!(content == emptySquare || (content.kind <= King && content.colour <= Black))) {
      return "square " + std::to_string(square) + " holds kind " + std::to_string(content.kind) + " colour " +
             std::to_string(content.colour);
    }
  }
  return {};
}

}  // namespace chess::fuzz
