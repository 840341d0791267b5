/*
 * Chains the parameterless resets of the modules into one call. A module that gains lasting state
 * needs its reset in this list, or values from an earlier run would carry over into the next one.
 */
#include "control/program_state.h"

#include "board/position.h"
#include "board/repetition.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/moveentry.h"
#include "control/record.h"
#include "control/settings.h"
#include "screen/panel.h"
#include "screen/text.h"
#include "search/searchstats.h"
#include "search/searchtables.h"

namespace chess {

void ResetProgramState() {
  InitConstants();
  ResetPosition();
  ResetHistory();
  ResetSearchTables();
  ResetSearchStats();
  ResetSettings();
  ResetRootMoves();
  ResetRecord();
  ResetMoveEntry();
  ResetComputerMove();
  ResetMainLoop();
  ResetText();
  ResetPanel();
}

}  // namespace chess
