// The selective zone: selectsearch (stand-pat, forcing moves and killers,
// quiet moves only after a seventh-rank advance or as probes) and
// selectcheck (replies to check by the king's flight squares, probe nodes).
#include "board/attacksets.h"
#include "board/movegen.h"
#include "board/piecesets.h"
#include "board/repetition.h"
#include "control/computermove.h"
#include "control/settings.h"
#include "search/evaluate.h"
#include "search/routines.h"

namespace chess {

namespace {

// The positional part of the static score at the entry of the zone:
// evaluation plus the mobility difference to the nearest full-width node.
inline void EnterZone(const SearchNode& node) {
  positional = int16_t(Evaluate() + node.count - parentMoveCount);
  NodeCount += 3;
}

inline bool SelectScore(SearchNode& node, int killerSlot) {
  if (node.score == -IllegalScore) return false;
  return TakeScore(node, killerSlot);
}

// Searches the quiet move just made as a probe after a net evasion: a checking
// probe always, a quiet one while the path has probes left. Returns -32767
// for a move that is not searched.
inline int16_t SearchProbe(SearchNode& node) {
  const int16_t reduced = int16_t(node.depth - 1);
  if (AttackedBySets(kingSquare[sideToMove], sideNotToMove)) {
    return SearchChildAndUnmake(node, reduced, EnterCheckProbe);
  }
  if (QuietLimit > quietProbes) {
    ++quietProbes;
    const int16_t score = SearchChildAndUnmake(node, reduced, EnterProbe);
    --quietProbes;
    return score;
  }
  UnmakeMove(node.moves[node.index], node.undo);
  return int16_t(-IllegalScore);
}

}  // namespace

int16_t selectsearch(SearchNode& node) {
  pvTable[ply][ply].from = 0;
  GenerateTrackedMoves(node.moves, node.count, node.kingMoveCount);
  if (node.count == KingCaptureCount) return IllegalScore;
  if (repeat()) return 0;
  const int16_t depth = node.depth;
  if (depth == SelectiveDepth) EnterZone(node);
  ++NodeCount;

  node.standPat = int16_t(material + positional);
  node.best = node.standPat;
  if (node.best >= node.beta) return node.best;
  if (node.best > node.alpha) node.alpha = node.best;

  if (SearchForcingPhases(node, SelectScore)) return node.best;
  MoveList& moves = node.moves;
  // P5: quiet moves only after a seventh-rank advance (at full depth) or
  // after a net evasion (as probes).
  if (node.kind != EnterNetEvasion && node.kind != EnterSeventh) return node.best;
  const bool seventh = node.kind == EnterSeventh;
  for (const int16_t i : QuietSection(moves)) {
    if (moves[i].tried != Untried) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = seventh ? SearchChildAndUnmake(node, depth, ChildKind(node)) : SearchProbe(node);
    if (SelectScore(node, QuietKillers)) return node.best;
  }
  return node.best;
}

int16_t selectcheck(SearchNode& node) {
  pvTable[ply][ply].from = 0;
  GenerateTrackedMoves(node.moves, node.count, node.kingMoveCount);
  if (node.count == KingCaptureCount) return IllegalScore;
  if (repeat()) return 0;
  // A quiet probe that leaves the king more than two flight squares fails.
  if (node.kind == EnterProbe && node.kingMoveCount > 2) return IllegalScore;

  // Reply policy: a king with few flight squares for the checking piece's
  // kind is answered at full depth.
  const int16_t depth = node.depth;
  const uint8_t checker = board[lastTarget[sideNotToMove]].kind;
  const int16_t threshold = checker == Rook ? 3 : checker == Queen ? 4 : 2;
  const bool net = node.kingMoveCount <= threshold;
  const int16_t replyDepth = net ? depth : int16_t(depth - 1);
  const EntryKind replyKind = net ? EnterNetEvasion : EnterEvasion;

  ++NodeCount;
  if (depth == SelectiveDepth) EnterZone(node);
  node.standPat = int16_t(material + positional);
  node.best = InitialBest;
  node.legalCount = 0;
  // The main-line move is never reduced; a recapture after a capture keeps
  // the depth.
  const CheckReplies replies = {depth, node.kind == EnterCapture ? depth : replyDepth, replyDepth, true};
  const auto kindOfReply = [replyKind](const SearchNode&) { return replyKind; };
  if (SearchCheckPhases(node, replies, kindOfReply, LegalReplyScore)) return node.best;
  return node.legalCount == 0 ? MatedScore() : node.best;
}

}  // namespace chess
