/*
 * Judges whole positions by the shared board. One pass over the squares counts the men, sums the
 * material and stores both king squares; the check of a loaded position runs that pass first,
 * because its attack test reads the stored king square. Castling rights and the en-passant test
 * are separate steps that the loaded-position check does not run.
 */
#include "screen/checkposition.h"

#include <array>

#include "board/attack.h"
#include "board/position.h"
#include "board/rules.h"

namespace chess {

// Counts kings, pawns and pieces of each colour on the 64 playing squares;
// a pawn on rank 1 or 8 is illegal at once.
std::optional<int16_t> CheckPosition() {
  std::array<int, 2> kings{};
  std::array<int, 2> pawns{};
  std::array<int, 2> pieces{};
  int16_t balance = 0;
  for (int row = 2; row <= 9; ++row) {
    for (int column = 1; column <= 8; ++column) {
      // Rows 2 to 9 are ranks 1 to 8, so e1 is 10 * 2 + 5 = 25 and h8 is 98.
      const auto square = static_cast<int16_t>(10 * row + column);
      const SquareContent content = board[square];
      if (content.kind < Pawn || content.kind > King) continue;
      if (content.colour > Black) continue;
      const uint8_t c = content.colour;
      const int sign = c == White ? 1 : -1;
      ++pieces[c];
      switch (content.kind) {
        case Pawn:
          if (row == 2 || row == 9) return std::nullopt;
          ++pawns[c];
          balance = static_cast<int16_t>(balance + sign * pieceValue[Pawn]);
          break;
        case King:
          ++kings[c];
          // Written before the counts are judged, so a refused piece set can change it too.
          kingSquare[c] = square;
          break;
        default:
          balance = static_cast<int16_t>(balance + sign * pieceValue[content.kind]);
          break;
      }
    }
  }
  for (const uint8_t c : {White, Black}) {
    if (kings[c] != 1 || pawns[c] > 8 || pieces[c] > 16) return std::nullopt;
  }
  return balance;
}

void DeriveCastlingRights() {
  for (const uint8_t colour : {White, Black}) castlingRights[colour] = CastlingRightsOfPlacement(colour);
}

PositionFault CheckLoadedPosition() {
  const auto balance = CheckPosition();
  if (!balance) return PositionFault::PieceSet;
  if (IsAttacked(kingSquare[sideNotToMove], sideToMove)) return PositionFault::KingCapturable;
  // The balance is White's minus Black's: with Black to move, 3 becomes -3.
  material = static_cast<int16_t>(sideToMove == White ? *balance : -*balance);
  return PositionFault::None;
}

bool IsPlausibleEnPassantPawn(int16_t square) {
  if (!IsPlayingSquare(square)) return false;
  // Steps back towards the pawn's home rank: a white pawn on e4 (55) needs 45 and 35 empty.
  const int step = sideNotToMove == White ? -10 : 10;
  const int rank = sideNotToMove == White ? 4 : 5;
  return RankOf(square) == rank && board[square] == SquareContent{Pawn, sideNotToMove} &&
         board[square + step] == emptySquare && board[square + 2 * step] == emptySquare;
}

}  // namespace chess
