#include "board/movegen.h"

#include "board/attacksets.h"
#include "board/piecesets.h"
#include "board/rules.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "screen/layout.h"
#include "screen/panel.h"
#include "screen/text.h"

namespace chess {

namespace {

// The two write cursors of the list being filled. Once the sections have
// met, further moves are only counted, never stored, so that no record
// outside the list is ever written.
struct ListWriter {
  Move* records;
  int captindex;
  int moveindex;

  void Forcing(int from, int to, uint8_t type) {
    if (captindex <= moveindex) records[captindex] = {int16_t(from), int16_t(to), type, 0};
    ++captindex;
  }
  void Quiet(int from, int to, uint8_t type) {
    if (captindex <= moveindex) records[moveindex] = {int16_t(from), int16_t(to), type, 0};
    --moveindex;
  }
};

// Whether square is next to the king of colour. The king's destination of a
// castling is not tested for attacks; this keeps a castling king from ending
// beside the other king, which no later generation would report as illegal.
bool NextToKing(int square, uint8_t colour) {
  switch (kingSquare[colour] - square) {
    case 1:
    case -1:
    case 9:
    case -9:
    case 10:
    case -10:
    case 11:
    case -11:
      return true;
    default:
      return false;
  }
}

// Castling of the side to move, king's side first; rights are trusted as the
// make-move step keeps them consistent with the placement.
void AddCastling(ListWriter& out, uint8_t side, uint8_t rights) {
  const int base = HomeRowBase(side);
  const uint8_t enemy = 1 - side;
  const int e = base + FileOf(E1);
  const int f = base + FileOf(F1), g = base + FileOf(G1);
  const int d = base + FileOf(D1), c = base + FileOf(C1), b = base + FileOf(B1);
  if ((rights & KingSideCastling) != 0 && board[f].kind == Empty && board[g].kind == Empty &&
      !AttackedBySets(e, enemy) && !AttackedBySets(f, enemy) && !NextToKing(g, enemy)) {
    out.Quiet(e, g, CastleShort);
  }
  if ((rights & QueenSideCastling) != 0 && board[d].kind == Empty && board[c].kind == Empty &&
      board[b].kind == Empty && !AttackedBySets(e, enemy) && !AttackedBySets(d, enemy) &&
      !NextToKing(c, enemy)) {
    out.Quiet(e, c, CastleLong);
  }
}

// Moves of a knight (single steps) or a slider along directions first..last.
// Returns true when the piece attacks the opposing king.
// The cursors are worked on in a local copy, which stays in registers.
template <bool Slides, int First, int Last>
bool AddPieceMoves(ListWriter& list, int from, uint8_t enemy) {
  ListWriter out = list;
  for (int d = First; d <= Last; ++d) {
    const int step = directions[d];
    int to = from + step;
    while (true) {
      const SquareContent target = board[to];
      if (target.kind == Empty) {
        out.Quiet(from, to, Normal);
        if (!Slides) break;
        to += step;
        continue;
      }
      if (target.colour == enemy) {
        if (target.kind == King) {
          list = out;
          return true;
        }
        out.Forcing(from, to, Normal);
      }
      break;  // border or own piece, or after a capture
    }
  }
  list = out;
  return false;
}

// Pawn moves of side from square s. Returns true when the pawn attacks the
// opposing king.
template <uint8_t Side>
bool AddPawnMoves(ListWriter& out, int s) {
  constexpr int forward = PawnStepsOf(Side).forward;
  const bool onSeventh = OnSeventhRank(Side, s);
  const auto add = [&](int to) {
    if (onSeventh) {
      out.Forcing(s, to, PromoteQueen);
      out.Quiet(s, to, PromoteKnight);
    } else {
      out.Forcing(s, to, Normal);
    }
  };
  if (ForEachPawnCapture<Side>(s, add)) return true;
  if (board[s + forward].kind != Empty) return false;
  if (onSeventh) {
    out.Forcing(s, s + forward, PromoteQueen);
    out.Quiet(s, s + forward, PromoteKnight);
  } else if (Side == White ? s > RowBase(6) : s < RowBase(4)) {
    out.Forcing(s, s + forward, PawnToSeventh);
  } else {
    out.Quiet(s, s + forward, Normal);
  }
  const bool onSecond = Side == White ? s < RowBase(3) : s > RowBase(7);
  if (onSecond && board[s + 2 * forward].kind == Empty) out.Quiet(s, s + 2 * forward, DoubleStep);
  return false;
}

// King moves to squares not attacked by the opponent, tested with the king
// still on its origin. Returns the number of moves generated.
int GetKingMoves(ListWriter& out, uint8_t side, uint8_t enemy) {
  const int from = kingSquare[side];
  int generated = 0;
  for (int d = 8; d < 16; ++d) {
    const int to = from + directions[d];
    const SquareContent target = board[to];
    if (target.kind == Border || target.colour == side) continue;
    if (AttackedBySets(to, enemy)) continue;
    if (target.kind == King) {
      ShowMessageAndWait("Fehler in GetKingMoves");
      continue;
    }
    if (target.kind == Empty) {
      out.Quiet(from, to, Normal);
    } else {
      out.Forcing(from, to, Normal);
    }
    ++generated;
  }
  return generated;
}

// More moves than the list holds: report both cursors on the message row and stop.
[[noreturn]] void ReportOverflow(int captindex, int moveindex) {
  GotoCell(2, MessageRow);
  WriteText(
      "Error: Zu viele Z\x81"
      "ge!");
  WriteText("captindex: ");
  WriteNumber(int16_t(captindex));
  WriteText("moveindex: ");
  WriteNumber(int16_t(moveindex));
  platform::ReadKey();
  platform::EndProgram(1);
}

// The side's pieces in square order. Returns true when one of them attacks
// the opposing king.
template <uint8_t Side>
bool AddPieces(ListWriter& out, int16_t& kingMoveCount) {
  constexpr uint8_t enemy = 1 - Side;
  for (SquareSet own = pieceSets.byColour[Side]; own != 0;) {
    const int s = TakeLowestSquare(own);
    bool kingCapture = false;
    switch (board[s].kind) {
      case King:
        kingMoveCount = int16_t(GetKingMoves(out, Side, enemy));
        break;
      case Knight:
        kingCapture = AddPieceMoves<false, 0, 7>(out, s, enemy);
        break;
      case Bishop:
        kingCapture = AddPieceMoves<true, 8, 11>(out, s, enemy);
        break;
      case Rook:
        kingCapture = AddPieceMoves<true, 12, 15>(out, s, enemy);
        break;
      case Queen:
        kingCapture = AddPieceMoves<true, 8, 15>(out, s, enemy);
        break;
      case Pawn:
        kingCapture = AddPawnMoves<Side>(out, s);
        break;
      default:
        break;
    }
    if (kingCapture) return true;
  }
  return false;
}

// Castling, then the pieces in square order. Returns true when the side to
// move can capture the opposing king.
template <uint8_t Side>
bool AddCastlingAndPieces(ListWriter& out, int16_t& kingMoveCount) {
  if (castlingRights[Side] != 0) AddCastling(out, Side, castlingRights[Side]);
  return AddPieces<Side>(out, kingMoveCount);
}

}  // namespace

// En passant, castling, then the pieces in square order; forcing moves from
// index 0 up, quiet moves from index QuietStart down. This order is what the
// search's move ordering is built on. Every record a walk of the two sections
// reaches is written, the end records included, so the records between the
// sections are left as they were rather than cleared.
void GenerateTrackedMoves(MoveList& list, int16_t& count, int16_t& kingMoveCount) {
  ListWriter out{list.data(), 0, QuietStart};
  const uint8_t side = sideToMove;
  kingMoveCount = 0;

  if (enPassantPawn != 0) {
    const SquareContent pawn = {Pawn, side};
    const int to = enPassantPawn + (side == White ? 10 : -10);
    if (board[enPassantPawn + 1] == pawn) out.Forcing(enPassantPawn + 1, to, EnPassant);
    if (board[enPassantPawn - 1] == pawn) out.Forcing(enPassantPawn - 1, to, EnPassant);
  }
  const bool kingCapture = side == White ? AddCastlingAndPieces<White>(out, kingMoveCount)
                                         : AddCastlingAndPieces<Black>(out, kingMoveCount);
  if (kingCapture) {
    // The list is not valid, but a walk of it still ends inside what was
    // written for this position.
    if (out.captindex <= out.moveindex) {
      list[out.captindex].from = 0;
      list[out.moveindex].from = 0;
    }
    count = KingCaptureCount;
    return;
  }
  if (out.captindex > out.moveindex) ReportOverflow(out.captindex, out.moveindex);
  list[out.captindex].from = 0;
  list[out.moveindex].from = 0;
  count = int16_t(out.captindex + QuietStart - out.moveindex);
}

void GenerateMoves(MoveList& list, int16_t& count, int16_t& kingMoveCount) {
  SyncPieceSets();
  GenerateTrackedMoves(list, count, kingMoveCount);
}

}  // namespace chess
