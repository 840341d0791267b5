/*
 * Puts the chess program back to a known state before a fuzz input and checks the board for
 * damage. The headless device is selected before anything is loaded.
 */
#include "chess_state.h"

#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/moveentry.h"
#include "control/program_state.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/display.h"
#include "platform/headless/headless.h"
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
    // Set before the load, so that a load that ends in ProgramExit is not tried again; its status
    // is dropped.
    picturesLoaded = true;
    ExitStatusOf(LoadScreenData);
  }
  // Must come before the two assignments below, which replace start settings.
  ResetProgramState();
  // The cheapest level keeps a computer move short.
  Level = 1;
  NodeLimit = 2500;
}

std::string CheckBoardFrame() {
  for (int square = 0; square < BoardSize; ++square) {
    const SquareContent content = board[square];
    // Border squares must match exactly; the first bad square ends the check.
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
