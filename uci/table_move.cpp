#include "table_move.h"

#include "board/rules.h"
#include "control/legality.h"
#include "endgame_tables.h"
#include "move_text.h"

namespace chess::uci {

namespace {

using tables::Placement;

// The ending on the board, its stronger side and its three squares as the
// tables count them.
struct TablePosition {
  tables::Ending ending;
  uint8_t strong;
  Placement placement;
};

// Table square of a board square, the stronger side playing up the board.
uint8_t TableSquare(int16_t square, uint8_t strong) {
  const int rank = strong == White ? RankOf(square) : 9 - RankOf(square);
  return uint8_t(8 * (FileOf(square) - 1) + rank - 1);
}

std::optional<TablePosition> FindEnding() {
  int16_t piece = 0;
  for (int16_t square = A1; square <= H8; ++square) {
    const SquareContent content = board[square];
    if (!IsPlayingSquare(square) || content.kind == Empty || content.kind == King) continue;
    if (piece != 0) return std::nullopt;
    piece = square;
  }
  if (piece == 0) return std::nullopt;
  const SquareContent content = board[piece];
  tables::Ending ending{};
  if (content.kind == Pawn) {
    ending = tables::PawnEnding;
  } else if (content.kind == Queen) {
    ending = tables::QueenEnding;
  } else if (content.kind == Rook) {
    ending = tables::RookEnding;
  } else {
    return std::nullopt;
  }
  const uint8_t strong = content.colour;
  if ((castlingRights[strong] & CastlingRightsOfPlacement(strong)) != 0) return std::nullopt;
  return TablePosition{ending,
                       strong,
                       {TableSquare(kingSquare[strong], strong), TableSquare(piece, strong),
                        TableSquare(kingSquare[1 - strong], strong)}};
}

// A value with the lone side to move: 1 is mated, v > 1 mated in v - 1.
bool Won(int8_t value) { return value >= 1 && value != tables::PieceCaptured; }

}  // namespace

bool InTableEnding() { return FindEnding().has_value(); }

std::optional<TableMove> FindTableMove() {
  const std::optional<TablePosition> found = FindEnding();
  if (!found) return std::nullopt;
  const TablePosition& at = *found;
  const bool strongToMove = sideToMove == at.strong;
  TableMove result;
  const int8_t now = tables::Value(at.ending, strongToMove, at.placement);
  ++result.lookups;
  // Negative: not a position of the tables; 0 with the stronger side to
  // move: a draw the search plays.
  if (now < 0 || (strongToMove && !Won(now))) return std::nullopt;

  Move best{};
  int bestValue = 0;
  for (int16_t i = 0; i < RootCount; ++i) {
    Move move = RootMoves[RootOrder[i]];
    if (move.type == PromoteKnight) continue;
    Placement after = at.placement;
    const uint8_t to = TableSquare(move.to, at.strong);
    if (!strongToMove) {
      after.loneKing = to;
      const int8_t value = tables::Value(at.ending, true, after);
      ++result.lookups;
      if (value < 0) continue;
      // A draw (0, or the piece taken) beats any loss, a later mate an
      // earlier one.
      const int rank = value == 0 || value == tables::PieceCaptured ? 1000 : value;
      if (best.from == 0 || rank > bestValue) best = move, bestValue = rank;
      continue;
    }
    (move.from == kingSquare[at.strong] ? after.strongKing : after.piece) = to;
    if (move.type == PromoteQueen) {
      // The pawn's table holds the promoted position's value; its own entry
      // says whether that is the rook's.
      const bool rook = tables::Value(at.ending, true, after) == tables::PromoteToRook;
      ++result.lookups;
      if (rook) move.type = PromoteRook;
    }
    const int8_t value = tables::Value(at.ending, false, after);
    ++result.lookups;
    if (!Won(value)) continue;
    if (best.from == 0 || value < bestValue) best = move, bestValue = value;
  }
  if (best.from == 0) return std::nullopt;
  result.move = MoveText(best);
  if (strongToMove) {
    result.score = "score mate " + std::to_string(bestValue);
  } else {
    result.score = bestValue == 1000 ? "score cp 0" : "score mate -" + std::to_string(bestValue);
  }
  return result;
}

}  // namespace chess::uci
