/*
 * Turns the engine's root move list into a vector of legal moves: the generator fills RootMoves,
 * checkmoves marks entries through tried, and Collect copies the unmarked ones.
 */
#include "legalmoves.h"

#include "board/attack.h"
#include "board/movegen.h"
#include "board/movelist.h"
#include "control/legality.h"

namespace chess::convert {

namespace {

void Collect(const Move& move, std::vector<Move>& moves) {
  if (move.tried != 0) return;
  moves.push_back(move);
  // The engine generates only queen and knight promotions; rook and bishop are added here, once
  // per queen promotion.
  if (move.type == PromoteQueen) {
    moves.push_back({move.from, move.to, PromoteRook, 0});
    moves.push_back({move.from, move.to, PromoteBishop, 0});
  }
}

}  // namespace

std::vector<Move> LegalMoves() {
  int16_t kingMoveCount = 0;
  GenerateMoves(RootMoves, RootCount, kingMoveCount);
  std::vector<Move> moves;
  // This empty result looks the same to a caller as mate or stalemate.
  if (RootCount == KingCaptureCount) return moves;
  checkmoves();
  for (const int16_t i : AllMoves(RootMoves)) Collect(RootMoves[i], moves);
  return moves;
}

bool InCheck() { return IsAttacked(kingSquare[sideToMove], sideNotToMove); }

}  // namespace chess::convert
