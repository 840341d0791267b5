#include "positionstate.h"

#include "board/position.h"
#include "legalmoves.h"
#include "screen/checkposition.h"

namespace chess::convert {

bool LoadPositionBytes(std::span<const uint8_t, PositionFileSize> bytes, std::string& error) {
  if (!IsValidBoardAndSide(bytes)) {
    error =
        "a square holds a byte pair that is no piece, no empty square or no border, or the side byte is "
        "not 0 or 1";
    return false;
  }
  DecodeBoardAndSide(bytes);
  DeriveCastlingRights();
  enPassantPawn = 0;
  return CompletePosition(error);
}

bool CompletePosition(std::string& error) {
  const auto balance = CheckPosition();
  if (!balance) {
    error =
        "illegal position: each side needs exactly one king and at most 8 pawns and 16 pieces, and no "
        "pawn may stand on rank 1 or 8";
    return false;
  }
  material = static_cast<int16_t>(sideToMove == White ? *balance : -*balance);
  lastTarget = {0, 0};
  positional = 0;
  ply = 0;
  if (KingCapturable()) {
    error = "illegal position: the side to move could capture the opposing king";
    return false;
  }
  return true;
}

bool IsPlausibleEnPassantPawn(int16_t square) {
  if (!IsPlayingSquare(square)) return false;
  const int step = sideNotToMove == White ? -10 : 10;
  const int rank = sideNotToMove == White ? 4 : 5;
  return RankOf(square) == rank && board[square] == SquareContent{Pawn, sideNotToMove} &&
         board[square + step] == emptySquare && board[square + 2 * step] == emptySquare;
}

}  // namespace chess::convert
