#include "endings.h"

namespace tablegen {
namespace {

// White to move: illegal, the piece just captured, or still to decide.
int8_t InitialWhiteValue(Piece piece, int wk, int wp, int bk) {
  if (wk == wp || wk == bk || Adjacent(wk, bk)) return kIllegal;
  if (bk == wp) return kPieceCaptured;
  if (PieceAttacks(piece, wk, wp, bk)) return kIllegal;
  return kUnknown;
}

// Black to move: illegal or still to decide.
int8_t InitialBlackValue(int wk, int wp, int bk) {
  if (wk == wp || wk == bk || bk == wp || Adjacent(wk, bk)) return kIllegal;
  return kUnknown;
}

TablePair EmptyPair() { return {FullTable(kPositionCount, kUnknown), FullTable(kPositionCount, kUnknown)}; }

}  // namespace

TablePair MakePieceMateTables(Piece piece) {
  TablePair tables = EmptyPair();
  for (int index = 0; index < kPositionCount; ++index) {
    const int wk = index >> 12, wp = (index >> 6) & 63, bk = index & 63;
    tables.white[index] = InitialWhiteValue(piece, wk, wp, bk);
    tables.black[index] = InitialBlackValue(wk, wp, bk);
  }
  SolveRetrograde(piece, tables);
  return tables;
}

TablePair MakePawnMateTables(const TablePair& queen, const TablePair& rook) {
  TablePair tables = EmptyPair();
  for (int index = 0; index < kPositionCount; ++index) {
    const int wk = index >> 12, wp = (index >> 6) & 63, bk = index & 63;
    if (RankOf(wp) == 0) {
      tables.white[index] = kIllegal;
      tables.black[index] = kIllegal;
    } else if (RankOf(wp) == 7) {
      const bool rookOnly = rook.black[index] >= 1 && queen.black[index] < 1;
      tables.white[index] = rookOnly ? kPromoteToRook : kIllegal;
      tables.black[index] = rookOnly ? rook.black[index] : queen.black[index];
    } else {
      tables.white[index] = InitialWhiteValue(Piece::Pawn, wk, wp, bk);
      tables.black[index] = InitialBlackValue(wk, wp, bk);
    }
  }
  SolveRetrograde(Piece::Pawn, tables);
  return tables;
}

// The promotion game is played on won positions only: White keeps the win and heads for a
// winning promotion, Black delays it. All other entries are fixed before the analysis.
TablePair MakePromotionTables(const TablePair& pawnMate) {
  TablePair tables = EmptyPair();
  for (int index = 0; index < kPositionCount; ++index) {
    const int wp = (index >> 6) & 63;
    const int8_t mateWhite = pawnMate.white[index];
    const int8_t mateBlack = pawnMate.black[index];
    if (RankOf(wp) == 7 || mateWhite < 0) {
      tables.white[index] = kIllegal;
    } else if (mateWhite == 0 || mateWhite == kPieceCaptured) {
      tables.white[index] = mateWhite;
    }
    if (mateBlack < 0) {
      tables.black[index] = kIllegal;
    } else if (RankOf(wp) == 7) {
      tables.black[index] = mateBlack >= 1 ? 1 : 0;
    } else if (mateBlack == 0) {
      tables.black[index] = 0;
    }
  }
  SolveRetrograde(Piece::Pawn, tables);
  return tables;
}

}  // namespace tablegen
