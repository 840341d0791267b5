/*
 * Runs games one after another: StartNewGame sets up board, record and level, then RunInputCycles
 * handles lines until a new game is wanted. A typed move is played from RootMoves and, in play
 * mode, answered by the computer. RegenerateFlag ties the cycles together: whatever may change the
 * position sets it, and the next cycle rebuilds the legal move list before reading input.
 */
#include "control/mainloop.h"

#include "board/movegen.h"
#include "board/position.h"
#include "chess_build.h"
#include "control/computermove.h"
#include "control/gameend.h"
#include "control/legality.h"
#include "control/moveentry.h"
#include "control/record.h"
#include "screen/layout.h"
#include "screen/message.h"
#include "screen/panel.h"
#include "screen/pictures.h"
#include "screen/text.h"
#include "search/searchtables.h"

namespace chess {

namespace {

void StartUp() {
  LoadScreenData();
  ShowVersion(build::Release);
  InitConstants();
  ResetSettings();
}

// The computer's move for the side to move, unless the record is full.
void AnswerWithComputerMove() {
  // The human's move may have taken the last entry: with 201 entries, a move played at index 200
  // leaves no room for the answer.
  if (RecordFull()) {
    RefuseMoveForFullRecord();
    return;
  }
  ComputerMove();
  // A new move ends the record here, so entries left behind it by take-backs no longer count.
  RecordEnd = RecordPos;
}

// The human's move RootMoves[index], and in play mode the computer's answer.
void PlayHumanMove(int16_t index) {
  if (RecordFull()) {
    RefuseMoveForFullRecord();
    return;
  }
  loop::RegenerateFlag = true;
  ClearToLineEnd();
  // A copy is needed, since GenerateMoves below overwrites RootMoves while the move is still in
  // use.
  const Move move = RootMoves[index];
  PlayMove(move);
  ShowLastMove(static_cast<int16_t>(RecordPos - 1));
  RecordEnd = RecordPos;
  FollowOpponentMove(move);
  if (loop::Mode != PlayMode) return;
  int16_t kingMoveCount = 0;
  // ComputerMove expects a checked list with at least one move, so the list is rebuilt for the
  // side now to move.
  GenerateMoves(RootMoves, RootCount, kingMoveCount);
  checkmoves();
  ShowSideToMove(RootCount);
  if (RootCount == 0) {
    ShowGameEnd();
  } else {
    AnswerWithComputerMove();
  }
}

}  // namespace

void ResetMainLoop() {
  loop::Mode = PlayMode;
  loop::NewGameFlag = false;
  loop::RegenerateFlag = false;
}

void ForgetSearch() {
  Continuing = false;
  // A from square of 0 in the first entry marks the main line as empty.
  mainline[0].from = 0;
}

void ClearPanel() { ClearRows(PanelRow, PanelRows); }

void ClearGameEndLines() { ClearRows(PanelRow + 2, 2); }

void Regenerate() {
  int16_t kingMoveCount = 0;
  GenerateMoves(RootMoves, RootCount, kingMoveCount);
  checkmoves();
  ShowSideToMove(RootCount);
  if (RootCount == 0) ShowGameEnd();
  loop::RegenerateFlag = false;
}

void StartNewGame() {
  loop::NewGameFlag = false;
  loop::Mode = PlayMode;
  ClearPanel();
  ClearBoard();
  SetStartPosition();
  RecordPos = RecordEnd = RecordStart = 0;
  DrawBoard();
  ShowLastMove(-1);
  SetLevel();
  ShowMenu(PlayMode);
  ForgetSearch();
  Regenerate();
}

void RunInputCycles() {
  for (;;) {
    if (loop::RegenerateFlag) {
      // RegenerateFlag stays set on this way out; the Regenerate call in StartNewGame clears it.
      if (loop::NewGameFlag) return;
      Regenerate();
    }
    InputMove();
    // Tested first, because a q line may have a second character and would otherwise be taken for
    // a move.
    if (InputLine[0] == 'q') {
      SetSelectiveSetting();
    } else if (InputLine[1] != '\0') {
      const int16_t index = MatchMove(EnteredFrom, EnteredTo);
      if (index == NotInList) {
        FlashMessage("Illegaler Zug!");
      } else {
        PlayHumanMove(index);
      }
    } else {
      loop::RegenerateFlag = true;
      CarryOutCommand(InputLine[0]);
    }
  }
}

void RunProgram() {
  StartUp();
  for (;;) {
    StartNewGame();
    RunInputCycles();
  }
}

}  // namespace chess
