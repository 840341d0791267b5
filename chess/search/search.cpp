#include "search/search.h"

#include "board/attacksets.h"
#include "board/piecesets.h"
#include "control/computermove.h"
#include "control/settings.h"
#include "platform/keyboard.h"
#include "search/routines.h"
#include "search/searchstats.h"

namespace chess {

namespace {

bool InCheck() { return AttackedBySets(kingSquare[sideToMove], sideNotToMove); }

// The routine for a node below the root, by remaining depth, check state and
// entry kind; the check state is computed only where it decides. A probe's
// kind already tells it: the probe step enters EnterCheckProbe exactly when
// the move gives check and EnterProbe exactly when it does not.
int16_t Dispatch(SearchNode& node) {
  if (node.depth > SelectiveDepth) return InCheck() ? fullcheck(node) : fullsearch(node);
  const bool probe = node.kind == EnterCheckProbe || node.kind == EnterProbe;
  if (node.depth >= 1) {
    if (probe) return selectcheck(node);
    return InCheck() ? selectcheck(node) : selectsearch(node);
  }
  if (probe) return node.kind == EnterCheckProbe ? quiescecheck(node) : quiesce(node);
  return InCheck() ? quiescecheck(node) : quiesce(node);
}

// Reads a waiting key; ESC abandons the whole search.
void PollAbort() {
  if (!platform::KeyWaiting()) return;
  if (platform::ReadKey() == platform::KeyEscape) {
    AbortFlag = true;
    throw SearchAbort{};
  }
}

// A level's hard limit ends the search as ESC does.
void StopAtHardLimit() {
  if (NodeCount <= HardNodeLimit) return;
  HardLimitReached = true;
  AbortFlag = true;
  throw SearchAbort{};
}

}  // namespace

int16_t search(int16_t depth, int16_t alpha, int16_t beta, EntryKind kind) {
  SearchNode node;
  node.depth = depth;
  node.alpha = alpha;
  node.beta = beta;
  node.kind = kind;
  ++SearchCalls;

  PollAbort();
  StopAtHardLimit();
  // The search changes the position only by making and unmaking moves from
  // here on, which keeps the piece sets.
  if (ply == 0) SyncPieceSets();
  if (depth == IterationDepth) return rootsearch(node);
  if (ply != LastPly) return Dispatch(node);
  try {
    return Dispatch(node);
  } catch (const LastPlyReached&) {
    return int16_t(material + positional);
  }
}

}  // namespace chess
