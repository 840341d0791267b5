#include "board/attack.h"

#include "board/position.h"

namespace chess {

namespace {

// Whether a piece of Colour on the line from square along Step attacks it:
// the king or a pawn on the first square (pawns only where PawnSide), else
// the first non-empty square holding slider or a queen.
template <int Step, uint8_t Colour, bool PawnSide>
inline bool LineHits(int square, Kind slider) {
  int target = square + Step;
  SquareContent content = board[target];
  if (content.colour == Colour) {
    const uint8_t kind = content.kind;
    return kind == King || kind == slider || kind == Queen || (PawnSide && kind == Pawn);
  }
  while (content.kind == Empty) {
    target += Step;
    content = board[target];
  }
  return content.colour == Colour && (content.kind == slider || content.kind == Queen);
}

template <uint8_t Colour>
bool AttackedBy(int square) {
  // Pawns of Colour capture towards the far side: White ones from below.
  constexpr int below = Colour == White ? -1 : 1;
  const SquareContent knight = {Knight, Colour};
  for (int d = 0; d < 8; ++d) {
    if (board[square + directions[d]] == knight) return true;
  }
  return LineHits<9 * below, Colour, true>(square, Bishop) ||
         LineHits<11 * below, Colour, true>(square, Bishop) ||
         LineHits<-9 * below, Colour, false>(square, Bishop) ||
         LineHits<-11 * below, Colour, false>(square, Bishop) || LineHits<10, Colour, false>(square, Rook) ||
         LineHits<1, Colour, false>(square, Rook) || LineHits<-10, Colour, false>(square, Rook) ||
         LineHits<-1, Colour, false>(square, Rook);
}

}  // namespace

// The result is that of testing knights, diagonals, lines, pawns and the
// king in this order; each line is walked once for its adjacent king or pawn
// and its slider.
bool IsAttacked(int16_t square, uint8_t colour) {
  if (colour == White) return AttackedBy<White>(square);
  if (colour == Black) return AttackedBy<Black>(square);
  return false;  // no piece has another colour
}

}  // namespace chess
