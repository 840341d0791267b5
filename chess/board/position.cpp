/*
 * Sets up, saves and restores the one global position, looks up moves in a generated list and
 * converts squares to and from text. The functions write the shared state in place.
 * SetStartPosition and RestoreSnapshot end by rebuilding the piece sets, so the board has to be
 * complete by then; ClearBoard alone leaves the sets as they were.
 */
#include "board/position.h"

#include <cstddef>
#include <cstring>

#include "board/movelist.h"
#include "board/piecesets.h"

namespace chess {

void InitConstants() {}

void ClearBoard() {
  for (int square = 0; square < BoardSize; ++square) {
    board[square] = IsPlayingSquare(square) ? emptySquare : borderSquare;
  }
}

void SetStartPosition() {
  constexpr std::array<uint8_t, 8> backRank = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};
  for (int file = 1; file <= 8; ++file) {
    board[SquareOf(file, 1)] = {backRank[file - 1], White};
    board[SquareOf(file, 2)] = {Pawn, White};
    board[SquareOf(file, 7)] = {Pawn, Black};
    board[SquareOf(file, 8)] = {backRank[file - 1], Black};
  }
  kingSquare = {E1, E8};
  castlingRights = {BothCastlings, BothCastlings};
  enPassantPawn = 0;
  lastTarget = {0, 0};
  material = 0;
  sideToMove = White;
  sideNotToMove = Black;
  SyncPieceSets();
}

void ResetPosition() {
  // Clearing comes first: SetStartPosition writes only ranks 1, 2, 7 and 8, and its final sync
  // would pick up pieces left between them.
  ClearBoard();
  SetStartPosition();
  positional = 0;
  ply = 0;
}

PositionSnapshot TakeSnapshot() {
  return {board, sideToMove, sideNotToMove, castlingRights, enPassantPawn, lastTarget, kingSquare, material};
}

void RestoreSnapshot(const PositionSnapshot& snapshot) {
  board = snapshot.board;
  sideToMove = snapshot.sideToMove;
  sideNotToMove = static_cast<uint8_t>(1 - snapshot.sideToMove);
  castlingRights = snapshot.castlingRights;
  enPassantPawn = snapshot.enPassantPawn;
  lastTarget = snapshot.lastTarget;
  kingSquare = snapshot.kingSquare;
  material = snapshot.material;
  SyncPieceSets();
}

namespace {

static_assert(offsetof(Move, from) == 0 && offsetof(Move, to) == 2, "from and to fill the first four bytes");

// from and to of a record as one word, to compare both at once.
inline uint32_t FromAndTo(const Move& move) {
  uint32_t word;
  std::memcpy(&word, &move, sizeof word);
  return word;
}

}  // namespace

// Walks the two sections one after the other, which is the order of a walk
// of both.
int16_t FindMove(MoveList& list, const Move& move) {
  const uint32_t fromAndTo = FromAndTo(move);
  const auto matches = [&](int16_t i) {
    return FromAndTo(list[i]) == fromAndTo && list[i].type == move.type;
  };
  // The first match decides: if it was already tried, the result is NotInList and the walk does
  // not go on.
  const auto take = [&](int16_t i) {
    if (list[i].tried != Untried) return NotInList;
    list[i].tried = TakenEarly;
    return i;
  };
  for (const int16_t i : ForcingSection(list)) {
    if (matches(i)) return take(i);
  }
  for (const int16_t i : QuietSection(list)) {
    if (matches(i)) return take(i);
  }
  return NotInList;
}

int16_t SquareFromText(char file, char rank) {
  // Works on character codes: 566 is 10 * '0' + 'a' - 11, so "e2" gives 10 * 50 + 101 - 566 = 35.
  return static_cast<int16_t>(10 * static_cast<unsigned char>(rank) + static_cast<unsigned char>(file) - 566);
}

char FileLetter(int16_t square) { return static_cast<char>('a' + square % 10 - 1); }
// Square 35 gives '1' + 3 - 2 = '2'.
char RankDigit(int16_t square) { return static_cast<char>('1' + square / 10 - 2); }

}  // namespace chess
