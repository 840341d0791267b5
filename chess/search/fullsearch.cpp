// The full-width part of the tree: fullcheck (in check, every reply at
// undiminished depth) and fullsearch.
#include "board/movegen.h"
#include "board/repetition.h"
#include "control/computermove.h"
#include "control/settings.h"
#include "search/routines.h"

namespace chess {

namespace {

// The score step of the full-width routines: a move found illegal lowers
// count, any other goes to TakeScore.
inline bool FullScore(SearchNode& node, int killerSlot) {
  if (node.score == -IllegalScore) {
    --node.count;
    return false;
  }
  return TakeScore(node, killerSlot);
}

// Node start shared by both routines; false when the node returns at once
// with node.best.
inline bool StartFullNode(SearchNode& node) {
  pvTable[ply][ply].from = 0;
  GenerateTrackedMoves(node.moves, node.count, node.kingMoveCount);
  if (node.count == KingCaptureCount) {
    node.best = IllegalScore;
    return false;
  }
  if (repeat()) {
    node.best = 0;
    return false;
  }
  // Without a selective zone no other node counts, so the budget counts the
  // full-width nodes.
  if (SelectiveDepth == 0) ++NodeCount;
  parentMoveCount = node.count;
  node.best = InitialBest;
  return true;
}

}  // namespace

int16_t fullcheck(SearchNode& node) {
  if (!StartFullNode(node)) return node.best;
  // Every reply at undiminished depth.
  const CheckReplies replies = {node.depth, node.depth, node.depth, false};
  if (SearchCheckPhases(node, replies, ChildKind, FullScore)) return node.best;
  return node.count == 0 ? MatedScore() : node.best;
}

int16_t fullsearch(SearchNode& node) {
  if (!StartFullNode(node)) return node.best;
  const int16_t reduced = int16_t(node.depth - 1);
  if (SearchForcingPhases(node, FullScore)) return node.best;
  // P5: the quiet moves.
  if (SearchUntried(node, QuietSection(node.moves), reduced, ChildKind, FullScore, QuietKillers))
    return node.best;
  return node.count == 0 ? int16_t(0) : node.best;
}

}  // namespace chess
