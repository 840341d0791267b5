// The node record of the search and the steps every node routine shares:
// making a move and searching its child, the principal-variation update and
// the killer update.
#pragma once

#include <cstdint>

#include "board/makemove.h"
#include "board/movelist.h"
#include "board/position.h"
#include "search/score.h"
#include "search/search.h"
#include "search/searchtables.h"

namespace chess {

// One per call of search, on the stack; nothing of it survives the call.
struct SearchNode {
  int16_t depth;
  int16_t alpha;
  int16_t beta;
  EntryKind kind;
  MoveList moves;
  int16_t count;
  int16_t kingMoveCount;
  UndoRecord undo;
  int16_t best;
  Move pvMove;
  int16_t index;
  int16_t score;
  int16_t standPat;
  int16_t legalCount;
};

constexpr int16_t InitialBest = -30000;

// The deepest ply the tables hold. A node there makes no move: the first
// attempt to make one ends the node with its static score.
constexpr int16_t LastPly = MaxPly - 1;
struct LastPlyReached {};

// Score of a side to move that is mated at the current ply.
inline int16_t MatedScore() { return int16_t(ply - MateScore); }

// Makes the move at node.index. At the last ply it throws LastPlyReached
// instead, before anything has changed.
inline void MakeNodeMove(SearchNode& node) {
  if (ply == LastPly) throw LastPlyReached{};
  MakeMove(node.moves[node.index], node.undo);
}

// Searches the child of the move just made with the node's current window,
// takes the move back and returns the child's score negated.
inline int16_t SearchChildAndUnmake(SearchNode& node, int16_t childDepth, EntryKind childKind) {
  const int16_t result = search(childDepth, int16_t(-node.beta), int16_t(-node.alpha), childKind);
  UnmakeMove(node.moves[node.index], node.undo);
  return int16_t(-result);
}

// The entry kind of the child: the class MakeMove reported for the move.
inline EntryKind ChildKind(const SearchNode& node) { return EntryKind(node.undo.moveClass); }

// Row p of pvTable := move, then the child's row p + 1 up to and including
// its terminator.
inline void UpdatePv(int p, const Move& move) {
  auto& row = pvTable[p];
  const auto& childRow = pvTable[p + 1];
  row[p] = move;
  for (int i = p + 1; i < MaxPly; ++i) {
    row[i] = childRow[i];
    if (childRow[i].from == 0) break;
  }
}

// Killer pair (slot, slot + 1) of the current ply: an equal from and to in
// the first slot leaves both; otherwise the first moves to the second.
inline void UpdateKillers(int slot, const Move& move) {
  auto& pair = killers[ply];
  if (pair[slot].from == move.from && pair[slot].to == move.to) return;
  pair[slot + 1] = pair[slot];
  pair[slot] = move;
}

// The main-line phase P0: takes mainline[ply] out of the list while the
// search follows the main line. Returns its index, or -1 when there is no
// usable main-line move (followPv is then switched off).
inline int16_t TakeMainLineMove(SearchNode& node) {
  if (!followPv) return -1;
  node.pvMove = mainline[ply];
  if (node.pvMove.from == 0) {
    followPv = false;
    return -1;
  }
  const int16_t index = FindMove(node.moves, node.pvMove);
  if (index == NotInList) {
    followPv = false;
    return -1;
  }
  return index;
}

// Takes a killer slot out of the list: its index, or -1 when the slot is
// empty, the move is absent or already tried.
inline int16_t TakeKiller(SearchNode& node, int slot) {
  const Move& killer = killers[ply][slot];
  if (killer.from == 0) return -1;
  const int16_t index = FindMove(node.moves, killer);
  return index == NotInList ? int16_t(-1) : index;
}

constexpr int NoKiller = -1;

// Searches the two killers from firstSlot at depth; step is the routine's
// score step after each move. Returns true as soon as it ends the node.
template <typename ChildKindOf, typename Step>
inline bool SearchKillerPair(SearchNode& node, int firstSlot, int16_t depth, ChildKindOf childKind,
                             Step step) {
  for (int slot = firstSlot; slot <= firstSlot + 1; ++slot) {
    node.index = TakeKiller(node, slot);
    if (node.index < 0) continue;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, childKind(node));
    if (step(node, NoKiller)) return true;
  }
  return false;
}

// Searches the untried moves of a section of the list at depth, the step
// updating the killers from killerSlot. Returns true as soon as it ends the node.
template <typename Section, typename ChildKindOf, typename Step>
inline bool SearchUntried(SearchNode& node, Section section, int16_t depth, ChildKindOf childKind, Step step,
                          int killerSlot) {
  for (const int16_t i : section) {
    if (node.moves[i].tried != Untried) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, depth, childKind(node));
    if (step(node, killerSlot)) return true;
  }
  return false;
}

// Phases P0 to P4 of a node not in check: the main-line move, the recaptures
// (with queen promotions and seventh-rank advances), the two killers, the
// other forcing moves. cutOff is the routine's score step after each move;
// returns true as soon as it ends the node.
template <typename CutOff>
inline bool SearchForcingPhases(SearchNode& node, CutOff cutOff) {
  const int16_t depth = node.depth;
  const int16_t reduced = int16_t(depth - 1);
  const bool afterCapture = node.kind == EnterCapture;
  MoveList& moves = node.moves;

  // P0: the main-line move; a capture answering a capture keeps the depth.
  node.index = TakeMainLineMove(node);
  if (node.index >= 0) {
    MakeNodeMove(node);
    const bool extend = afterCapture && node.undo.moveClass == CaptureClass;
    node.score = SearchChildAndUnmake(node, extend ? depth : reduced, ChildKind(node));
    if (cutOff(node, QuietKillers)) return true;
  }
  // P1: recaptures, queen promotions and advances to the seventh rank.
  const int16_t recaptureSquare = lastTarget[sideNotToMove];
  const int16_t p1Depth = afterCapture ? depth : reduced;
  for (const int16_t i : ForcingSection(moves)) {
    const Move& move = moves[i];
    if (move.tried != Untried) continue;
    if (move.to != recaptureSquare && move.type != PromoteQueen && move.type != PawnToSeventh) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, p1Depth, ChildKind(node));
    moves[i].tried = TakenEarly;
    if (cutOff(node, NoKiller)) return true;
  }
  // P2, P3: the killers of nodes not in check; P4: the other forcing moves.
  return SearchKillerPair(node, QuietKillers, reduced, ChildKind, cutOff) ||
         SearchUntried(node, ForcingSection(moves), reduced, ChildKind, cutOff, QuietKillers);
}

// What a routine in check sets for its replies: the depth of the main-line
// move, of the recaptures and of the other replies, and whether quiet replies
// are searched only below the static score.
struct CheckReplies {
  int16_t mainLineDepth;
  int16_t recaptureDepth;
  int16_t depth;
  bool standPatCap;
};

// Phases P0 to P5 of a node in check: the main-line move, the recaptures, the
// two check killers, the other forcing moves and the quiet moves. childKind
// gives the entry kind of the child of the move just made; step is the
// routine's score step after each move. Returns true as soon as it ends the
// node, false when the phases are done or the stand-pat cap ends them.
template <typename ChildKindOf, typename Step>
inline bool SearchCheckPhases(SearchNode& node, const CheckReplies& replies, ChildKindOf childKind,
                              Step step) {
  MoveList& moves = node.moves;
  // P0: the main-line move.
  node.index = TakeMainLineMove(node);
  if (node.index >= 0) {
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, replies.mainLineDepth, childKind(node));
    if (step(node, CheckKillers)) return true;
  }
  // P1: recaptures.
  const int16_t recaptureSquare = lastTarget[sideNotToMove];
  for (const int16_t i : ForcingSection(moves)) {
    if (moves[i].tried != Untried || moves[i].to != recaptureSquare) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, replies.recaptureDepth, childKind(node));
    moves[i].tried = TakenEarly;
    if (step(node, NoKiller)) return true;
  }
  // P2, P3: the killers of nodes in check; P4: the other forcing moves.
  if (SearchKillerPair(node, CheckKillers, replies.depth, childKind, step) ||
      SearchUntried(node, ForcingSection(moves), replies.depth, childKind, step, CheckKillers))
    return true;
  // Stand-pat cap: quiet replies are searched only below the static score.
  if (replies.standPatCap) {
    if (node.best >= node.standPat) return false;
    if (node.standPat < node.beta) node.beta = node.standPat;
  }
  // P5: the quiet moves.
  return SearchUntried(node, QuietSection(moves), replies.depth, childKind, step, CheckKillers);
}

// The score step for a move that was legal: raises best, updates the line
// (and the killer pair from killerSlot unless NoKiller) when alpha is passed,
// and raises alpha. Returns true on a cut-off.
inline bool TakeScore(SearchNode& node, int killerSlot) {
  if (node.score <= node.best) return false;
  node.best = node.score;
  if (node.best > node.alpha) {
    const Move& move = node.moves[node.index];
    UpdatePv(ply, move);
    if (killerSlot != NoKiller) UpdateKillers(killerSlot, move);
    if (node.best >= node.beta) return true;
    node.alpha = node.best;
  } else if (node.best >= node.beta) {
    return true;
  }
  return false;
}

// The per-move step of the check replies with a legal-move count: an illegal
// reply is passed over, a legal one counts towards legalCount.
inline bool LegalReplyScore(SearchNode& node, int killerSlot) {
  if (node.score == -IllegalScore) return false;
  ++node.legalCount;
  return TakeScore(node, killerSlot);
}

}  // namespace chess
