// The horizon: quiesce (stand-pat, recaptures on the last move's square and
// queen promotions) and quiescecheck (every reply, quiet ones capped at the
// static score). Neither tests for repetition; both end the main line.
#include "board/captures.h"
#include "board/movegen.h"
#include "search/routines.h"

namespace chess {

int16_t quiesce(SearchNode& node) {
  pvTable[ply][ply].from = 0;
  GenerateTrackedCaptures(node.moves, node.count);
  if (node.count == KingCaptureCount) return IllegalScore;
  node.standPat = int16_t(material + positional);
  node.best = node.standPat;
  followPv = false;
  if (node.best >= node.beta) return node.best;
  if (node.best > node.alpha) node.alpha = node.best;

  MoveList& moves = node.moves;
  const int16_t recaptureSquare = lastTarget[sideNotToMove];
  for (const int16_t i : ForcingSection(moves)) {
    if (moves[i].tried != Untried) continue;
    if (moves[i].to != recaptureSquare && moves[i].type != PromoteQueen) continue;
    node.index = i;
    MakeNodeMove(node);
    node.score = SearchChildAndUnmake(node, 0, ChildKind(node));
    moves[i].tried = TakenEarly;
    if (node.score == -IllegalScore) continue;
    if (TakeScore(node, NoKiller)) return node.best;
  }
  return node.best;
}

int16_t quiescecheck(SearchNode& node) {
  pvTable[ply][ply].from = 0;
  GenerateTrackedMoves(node.moves, node.count, node.kingMoveCount);
  if (node.count == KingCaptureCount) return IllegalScore;
  node.standPat = int16_t(material + positional);
  node.best = InitialBest;
  node.legalCount = 0;
  followPv = false;

  // followPv is off, so the main-line phase finds nothing.
  const CheckReplies replies = {0, 0, 0, true};
  const auto evasion = [](const SearchNode&) { return EnterEvasion; };
  if (SearchCheckPhases(node, replies, evasion, LegalReplyScore)) return node.best;
  return node.legalCount == 0 ? MatedScore() : node.best;
}

}  // namespace chess
