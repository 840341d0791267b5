// The full-width part of the tree: fullcheck (in check, every reply at
// undiminished depth) and fullsearch.
#include "board/movegen.h"
#include "board/repetition.h"
#include "search/routines.h"

namespace chess {

namespace {

// Steps 5 to 10 of the per-move step: an illegal move lowers count.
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
  GenerateMoves(node.moves, node.count, node.kingMoveCount);
  if (node.count == 255) {
    node.best = IllegalScore;
    return false;
  }
  if (repeat()) {
    node.best = 0;
    return false;
  }
  parentMoveCount = node.count;
  node.best = InitialBest;
  return true;
}

}  // namespace

int16_t fullcheck(SearchNode& node) {
  if (!StartFullNode(node)) return node.best;
  const int16_t depth = node.depth;
  MoveList& moves = node.moves;

  // P0: the main-line move.
  node.index = TakeMainLineMove(node);
  if (node.index >= 0) {
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, MoveClass(node));
    if (FullScore(node, 2)) return node.best;
  }
  // P1: recaptures.
  const int16_t recaptureSquare = lastTarget[sideNotToMove];
  for (int16_t i = 0; moves[i].from != 0; ++i) {
    if (moves[i].tried != 0 || moves[i].to != recaptureSquare) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, MoveClass(node));
    moves[i].tried = 1;
    if (FullScore(node, NoKiller)) return node.best;
  }
  // P2, P3: the killers of nodes in check.
  for (int slot = 2; slot <= 3; ++slot) {
    node.index = TakeKiller(node, slot);
    if (node.index < 0) continue;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, MoveClass(node));
    if (FullScore(node, NoKiller)) return node.best;
  }
  // P4: the other forcing moves.
  for (int16_t i = 0; moves[i].from != 0; ++i) {
    if (moves[i].tried != 0) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, MoveClass(node));
    if (FullScore(node, 2)) return node.best;
  }
  // P5: the quiet moves.
  for (int16_t i = QuietStart; moves[i].from != 0; --i) {
    if (moves[i].tried != 0) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, MoveClass(node));
    if (FullScore(node, 2)) return node.best;
  }
  return node.count == 0 ? MatedScore() : node.best;
}

int16_t fullsearch(SearchNode& node) {
  if (!StartFullNode(node)) return node.best;
  const int16_t depth = node.depth;
  if (SearchForcingPhases(node, FullScore)) return node.best;
  const int16_t reduced = int16_t(depth - 1);
  MoveList& moves = node.moves;
  // P5: the quiet moves.
  for (int16_t i = QuietStart; moves[i].from != 0; --i) {
    if (moves[i].tried != 0) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, reduced, MoveClass(node));
    if (FullScore(node, 0)) return node.best;
  }
  return node.count == 0 ? int16_t(0) : node.best;
}

}  // namespace chess
