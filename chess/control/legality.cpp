/*
 * Filters the generated root moves down to those after which the mover's king cannot be captured.
 * GenerateLegalRootMoves fills RootMoves, then checkmoves plays each move on the game board, tests
 * the king and undoes it. Refused moves stay in the list, marked in their tried field, while
 * RootOrder receives the indices of the accepted ones.
 */
#include "control/legality.h"

#include "board/attack.h"
#include "board/movegen.h"
#include "board/movelist.h"
#include "board/rules.h"
#include "platform/program_exit.h"
#include "screen/panel.h"

namespace chess {

namespace {

// What stood on the destination of the move under trial.
SquareContent triedCaptured = emptySquare;

// Tries move and keeps it in RootOrder if the mover's king is then safe;
// otherwise marks it refused and lowers RootCount.
void TestMove(int index, int16_t& accepted) {
  Move& move = RootMoves[index];
  TryMove(move);
  // TryMove has exchanged the sides, so sideNotToMove is the mover here and sideToMove the
  // opponent.
  const bool kingAttacked = IsAttacked(kingSquare[sideNotToMove], sideToMove);
  if (kingAttacked) {
    move.tried = LeavesKingCapturable;
    --RootCount;
  } else {
    RootOrder[accepted] = static_cast<int16_t>(index);
    ++accepted;
  }
  UntryMove(move);
}

}  // namespace

void ResetRootMoves() {
  RootMoves = {};
  RootCount = 0;
  RootOrder = {};
  triedCaptured = emptySquare;
}

void checkmoves() {
  int16_t accepted = 0;
  const int16_t recaptureSquare = lastTarget[sideNotToMove];
  // Forcing moves to the square the opponent last moved to are tested first, so they lead
  // RootOrder.
  for (const int16_t i : ForcingSection(RootMoves)) {
    if (RootMoves[i].to == recaptureSquare) TestMove(i, accepted);
  }
  for (const int16_t i : ForcingSection(RootMoves)) {
    if (RootMoves[i].to != recaptureSquare) TestMove(i, accepted);
  }
  for (const int16_t i : QuietSection(RootMoves)) TestMove(i, accepted);
  // RootCount falls by one per refusal while accepted rises from 0: 30 generated moves with 2
  // refused must give 28 in both.
  if (RootCount != accepted) {
    ShowMessageAndWait("Fehler in checkmoves!");
    platform::EndProgram(1);
  }
}

bool GenerateLegalRootMoves() {
  int16_t kingMoveCount = 0;
  GenerateMoves(RootMoves, RootCount, kingMoveCount);
  // RootCount is a marker here and no count, so checkmoves, which counts down from it, must not
  // run.
  if (RootCount == KingCaptureCount) return false;
  checkmoves();
  return true;
}

bool IsLegalRootMove(const Move& move) {
  const bool promotedByEntry = move.type == PromoteRook || move.type == PromoteBishop;
  const uint8_t listedType = promotedByEntry ? static_cast<uint8_t>(PromoteQueen) : move.type;
  for (const int16_t i : AllMoves(RootMoves)) {
    const Move& listed = RootMoves[i];
    if (listed.tried == Untried && listed.from == move.from && listed.to == move.to &&
        listed.type == listedType) {
      return true;
    }
  }
  return false;
}

void TryMove(const Move& move) {
  // One variable holds the captured content, so each TryMove needs its UntryMove before the next.
  triedCaptured = board[move.to];
  board[move.to] = board[move.from];
  board[move.from] = emptySquare;
  if (board[move.to].kind == King) kingSquare[sideToMove] = move.to;
  if (move.type == EnPassant) board[EnPassantCaptureSquare(sideToMove, move.to)] = emptySquare;
  sideToMove = sideNotToMove;
  sideNotToMove = static_cast<uint8_t>(1 - sideToMove);
}

void UntryMove(const Move& move) {
  // The sides go back first, because the lines below take sideToMove as the mover.
  sideToMove = sideNotToMove;
  sideNotToMove = static_cast<uint8_t>(1 - sideToMove);
  board[move.from] = board[move.to];
  board[move.to] = triedCaptured;
  if (board[move.from].kind == King) kingSquare[sideToMove] = move.from;
  if (move.type == EnPassant) board[EnPassantCaptureSquare(sideToMove, move.to)] = {Pawn, sideNotToMove};
}

}  // namespace chess
