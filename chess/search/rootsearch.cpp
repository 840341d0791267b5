#include "board/makemove.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/settings.h"
#include "platform/program_exit.h"
#include "screen/panel.h"
#include "search/routines.h"

namespace chess {

namespace {

// Moves RootOrder[i] to the front; entries 0 to i - 1 move one place back.
void MoveToFront(int i) {
  const int16_t chosen = RootOrder[i];
  for (int j = i; j > 0; --j) RootOrder[j] = RootOrder[j - 1];
  RootOrder[0] = chosen;
}

// Brings the main line's first move to the front of RootOrder (compared on
// from and to only). A main line whose first move is no root move does not
// belong to the position: the program ends.
void FollowMainLineAtRoot(SearchNode& node) {
  if (!followPv) return;
  node.pvMove = mainline[0];
  if (node.pvMove.from == 0) {
    followPv = false;
    return;
  }
  for (int j = 0; j < RootCount; ++j) {
    const Move& candidate = RootMoves[RootOrder[j]];
    if (candidate.from == node.pvMove.from && candidate.to == node.pvMove.to) {
      MoveToFront(j);
      return;
    }
  }
  ShowMessageAndWait("Fehler in mainline (rootsearch)");
  platform::EndProgram(1);
}

}  // namespace

// The root of an iteration: searches the legal moves of the game position in
// RootOrder, keeps the best in front, the main line and the panel up to date.
int16_t rootsearch(SearchNode& node) {
  parentMoveCount = RootCount;
  node.best = InitialBest;
  pvTable[0][0].from = 0;
  FollowMainLineAtRoot(node);

  for (int i = 0; i < RootCount; ++i) {
    quietProbes = 0;
    const Move move = RootMoves[RootOrder[i]];
    ShowBranch(move, int16_t(i));
    MakeMove(move, node.undo);
    node.score =
        int16_t(-search(int16_t(node.depth - 1), int16_t(-node.beta), int16_t(-node.alpha), ChildKind(node)));
    UnmakeMove(move, node.undo);

    if (node.score > node.best) {
      node.best = node.score;
      if (node.best > node.alpha) {
        MoveToFront(i);
        UpdatePv(0, move);
        mainline = pvTable[0];
        RootScore = node.best;
      }
      ShowScore(node.best);
      if (node.best >= node.beta) return node.best;
      if (node.best > node.alpha) node.alpha = node.best;
    }
    // A longer mate is compared with the moves still to come: a shorter one
    // among them scores higher.
    if (node.best >= MateInOneScore) return node.best;
    if (Level < UnbudgetedLevel && NodeCount > NodeLimit && WindowState != FailedLow) return node.best;
  }
  return node.best;
}

}  // namespace chess
