#include "board/captures.h"

#include <cstring>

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

// Captures fill the records below the quiet section's empty start record.
constexpr int CaptureLimit = QuietStart - 1;
constexpr int ClearedRecords = 21;

// Write cursor of the forcing section; moves beyond the limit are counted but
// not stored.
struct CaptureWriter {
  Move* records;
  int captindex;

  void Add(int from, int to, uint8_t type) {
    if (captindex <= CaptureLimit) records[captindex] = {int16_t(from), int16_t(to), type, 0};
    ++captindex;
  }
};

// Captures of a knight (single steps) or a slider along directions
// first..last. Returns true when the piece attacks the opposing king.
template <bool Slides>
bool AddPieceCaptures(CaptureWriter& out, int from, int first, int last, uint8_t enemy) {
  for (int d = first; d <= last; ++d) {
    const int step = directions[d];
    int to = from + step;
    if (Slides) {
      while (board[to].kind == Empty) to += step;
    }
    const SquareContent target = board[to];
    if (target.colour != enemy) continue;
    if (target.kind == King) return true;
    out.Add(from, to, Normal);
  }
  return false;
}

// Pawn captures and queen promotions of side from square s. Returns true when
// the pawn attacks the opposing king.
template <uint8_t Side>
bool AddPawnCaptures(CaptureWriter& out, int s) {
  const bool onSeventh = OnSeventhRank(Side, s);
  const auto add = [&](int to) { out.Add(s, to, onSeventh ? PromoteQueen : Normal); };
  if (ForEachPawnCapture<Side>(s, add)) return true;
  const int ahead = s + PawnStepsOf(Side).forward;
  if (onSeventh && board[ahead].kind == Empty) out.Add(s, ahead, PromoteQueen);
  return false;
}

// King captures of undefended pieces; unlike the full generator the test for
// the opposing king comes before the attack test.
void AddKingCaptures(CaptureWriter& out, uint8_t enemy) {
  const int from = kingSquare[1 - enemy];
  for (int d = 8; d < 16; ++d) {
    const int to = from + directions[d];
    const SquareContent target = board[to];
    if (target.colour != enemy) continue;
    if (target.kind == King) {
      ShowMessageAndWait("Fehler in GetKingMoves (capturesearch)");
      continue;
    }
    if (AttackedBySets(to, enemy)) continue;
    out.Add(from, to, Normal);
  }
}

// More captures than the list holds: report on the message row and stop.
[[noreturn]] void ReportOverflow() {
  GotoCell(2, MessageRow);
  WriteText(
      "Error: Zu viele Schlagz\x81"
      "ge!");
  platform::ReadKey();
  platform::EndProgram(1);
}

template <uint8_t Side>
bool ScanCaptures(CaptureWriter& out) {
  constexpr uint8_t enemy = 1 - Side;
  for (SquareSet own = pieceSets.byColour[Side]; own != 0;) {
    const int s = TakeLowestSquare(own);
    bool kingCapture = false;
    switch (board[s].kind) {
      case King:
        AddKingCaptures(out, enemy);
        break;
      case Knight:
        kingCapture = AddPieceCaptures<false>(out, s, 0, 7, enemy);
        break;
      case Bishop:
        kingCapture = AddPieceCaptures<true>(out, s, 8, 11, enemy);
        break;
      case Rook:
        kingCapture = AddPieceCaptures<true>(out, s, 12, 15, enemy);
        break;
      case Queen:
        kingCapture = AddPieceCaptures<true>(out, s, 8, 15, enemy);
        break;
      case Pawn:
        kingCapture = AddPawnCaptures<Side>(out, s);
        break;
      default:
        break;
    }
    if (kingCapture) return true;
  }
  return false;
}

}  // namespace

// The forcing section only: en passant, then the pieces in square order.
void GenerateTrackedCaptures(MoveList& list, int16_t& count) {
  std::memset(list.data(), 0, ClearedRecords * sizeof(Move));
  CaptureWriter out{list.data(), 0};
  const uint8_t side = sideToMove;

  if (enPassantPawn != 0) {
    const SquareContent pawn = {Pawn, side};
    const int to = enPassantPawn + (side == White ? 10 : -10);
    if (board[enPassantPawn + 1] == pawn) out.Add(enPassantPawn + 1, to, EnPassant);
    if (board[enPassantPawn - 1] == pawn) out.Add(enPassantPawn - 1, to, EnPassant);
  }

  const bool kingCapture = side == White ? ScanCaptures<White>(out) : ScanCaptures<Black>(out);
  if (kingCapture) {
    count = KingCaptureCount;
    return;
  }
  if (out.captindex <= CaptureLimit) list[out.captindex].from = 0;
  list[QuietStart].from = 0;
  if (out.captindex > CaptureLimit) ReportOverflow();
  count = int16_t(out.captindex);
}

void GenerateCaptures(MoveList& list, int16_t& count) {
  SyncPieceSets();
  GenerateTrackedCaptures(list, count);
}

}  // namespace chess
