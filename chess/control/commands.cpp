// The command letters of the input cycle and the hidden q command.
#include <array>

#include "board/position.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/moveentry.h"
#include "control/record.h"
#include "platform/program_exit.h"
#include "screen/gamefile.h"
#include "screen/layout.h"
#include "screen/panel.h"
#include "screen/positionfile.h"
#include "screen/setup.h"
#include "screen/text.h"

namespace chess {

namespace {

// Runs after the moves are played or taken back: RecordPos is the index of the next record, so the
// last move played stands one below it, and RecordPos 0 gives -1.
void FinishNavigation() {
  ClearGameEndLines();
  ShowLastMove(static_cast<int16_t>(RecordPos - 1));
  ForgetSearch();
}

void TakeBackToStart() {
  while (RecordPos > RecordStart) TakeBackMove();
  ClearGameEndLines();
  ShowLastMove(-1);
  ForgetSearch();
}

void ToggleMonitorMode() {
  // Only entering monitor mode forgets the search; going back to play mode keeps it.
  if (loop::Mode == MonitorMode) {
    loop::Mode = PlayMode;
    ShowMenu(PlayMode);
  } else {
    loop::Mode = MonitorMode;
    ForgetSearch();
    ClearGameEndLines();
    ShowMenu(MonitorMode);
  }
}

// "w": the computer moves for the side to move, in play mode.
void SwitchSides() {
  // ComputerMove plays the first root move even without a search, so it needs at least one.
  if (RootCount == 0) {
    Beep();
    return;
  }
  // Tested before the mode changes, so a refusal leaves mode and menu as they were.
  if (RecordFull()) {
    RefuseMoveForFullRecord();
    return;
  }
  loop::Mode = PlayMode;
  ShowMenu(PlayMode);
  ComputerMove();
  RecordEnd = RecordPos;
}

void TakeBackOne() {
  if (RecordPos <= RecordStart) {
    Beep();
    return;
  }
  TakeBackMove();
  FinishNavigation();
}

void ReplayOne() {
  if (RecordPos >= RecordEnd) {
    Beep();
    return;
  }
  // RecordEnd stays where it is, so the moves behind this one can still be replayed.
  PlayMove(GameRecord[RecordPos].move);
  FinishNavigation();
}

// Unlike ReplayOne it does not beep when nothing is left to replay, but still refreshes the
// display and forgets the search.
void ReplayToEnd() {
  while (RecordPos < RecordEnd) PlayMove(GameRecord[RecordPos].move);
  FinishNavigation();
}

// Ends in play mode whatever the mode was before, so monitor mode is not resumed.
void SetUpBoard() {
  loop::Mode = SetupMode;
  ClearGameEndLines();
  ShowLastMove(-1);
  ShowMenu(SetupMode);
  SetUpPosition();
  ClearPanel();
  ForgetSearch();
  loop::Mode = PlayMode;
  ShowMenu(PlayMode);
}

// Takes lower-case digits only: 'c' gives 12, while 'C' gives -1 like any other character.
int16_t HexValue(char c) {
  if (c >= '0' && c <= '9') return static_cast<int16_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int16_t>(c - 'a' + 10);
  return -1;
}

}  // namespace

void CarryOutCommand(char key) {
  switch (key) {
    case 'x':
      // This call must not return: no break follows, and control would run on into the new game
      // case.
      platform::EndProgram(0);
    case 'n':
      loop::NewGameFlag = true;
      break;
    case 's':
      // Level 0 makes SetLevel ask for a level; with any other value it would only apply and show
      // the current one.
      Level = 0;
      SetLevel();
      break;
    case 'm':
      ToggleMonitorMode();
      break;
    case 'w':
      SwitchSides();
      break;
    case 'z':
      TakeBackOne();
      break;
    case 'v':
      ReplayOne();
      break;
    case 'a':
      TakeBackToStart();
      break;
    case 'e':
      ReplayToEnd();
      break;
    case 'h':
      // The game is saved from its start position and stays there afterwards.
      TakeBackToStart();
      SaveGame();
      ClearPanel();
      break;
    // "f" and "l" forget the search also when the dialog is cancelled; a load
    // that fails leaves the game and the search as they were and puts back
    // the panel, which the dialog wrote over.
    case 'f': {
      const SavedRows panel = SaveRows(PanelRow, PanelRows);
      if (LoadGame() == LoadResult::Failed) {
        RestoreRows(panel);
        break;
      }
      ShowLastMove(-1);
      ClearPanel();
      ForgetSearch();
      break;
    }
    case 'b':
      SetUpBoard();
      break;
    case 'p':
      ClearGameEndLines();
      SavePosition();
      ClearPanel();
      break;
    case 'l': {
      const SavedRows panel = SaveRows(PanelRow, PanelRows);
      ClearGameEndLines();
      if (LoadPosition() == LoadResult::Failed) {
        RestoreRows(panel);
        break;
      }
      ClearPanel();
      ShowLastMove(-1);
      ForgetSearch();
      break;
    }
    default:
      break;
  }
}

// Reads the characters behind the command letter: "c 3" gives depth 12 and QuietLimit 1. The last
// digit only switches the limit on, its value is not kept. A first character that is no hex digit
// sets 4 and 0.
void SetSelectiveSetting() {
  std::array<char, 3> rest = {InputLine[1], InputLine[2], InputLine[3]};
  const int16_t depth = HexValue(rest[0]);
  if (depth >= 0) {
    SelectiveDepth = depth;
    QuietLimit = rest[1] == ' ' && rest[2] >= '1' && rest[2] <= '9' ? 1 : 0;
  } else {
    SelectiveDepth = 4;
    QuietLimit = 0;
  }
  GotoCell(72, MenuRow + 2);
  // Pads a one-digit depth so that the slash keeps its column for depths up to 15.
  if (SelectiveDepth < 10) WriteText(" ");
  WriteNumber(SelectiveDepth);
  WriteText("/");
  WriteNumber(QuietLimit);
  ClearToLineEnd();
}

}  // namespace chess
