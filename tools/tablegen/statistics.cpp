#include "statistics.h"

#include <cstdio>

#include "tablegen_build.h"

namespace tablegen {
namespace {

struct Figures {
  int legal = 0;     // entries >= 0 other than kPieceCaptured
  int wins = 0;      // White mates (or promotes)
  int draws = 0;     // value 0
  int captured = 0;  // value kPieceCaptured
  int longest = 0;   // moves to mate (or promotion) of the longest win
};

// Counts the stored entries (white piece on files a-d); a pawn counts only on ranks 2-7.
// In Black-to-move tables a value v >= 2 is a win in v - 1 moves, 1 is mate.
Figures Count(const FullTable& table, bool pawn, bool blackToMove) {
  Figures figures;
  for (int wk = 0; wk < 64; ++wk) {
    for (int wp = 0; wp < 32; ++wp) {
      if (pawn && (RankOf(wp) == 0 || RankOf(wp) == 7)) continue;
      for (int bk = 0; bk < 64; ++bk) {
        const int value = table[PositionIndex(wk, wp, bk)];
        if (value == kPieceCaptured) {
          ++figures.captured;
        } else if (value == 0) {
          ++figures.draws;
        } else if (value > 0) {
          ++figures.wins;
          const int moves = blackToMove ? value - 1 : value;
          if (moves > figures.longest) figures.longest = moves;
        }
        if (value >= 0 && value != kPieceCaptured) ++figures.legal;
      }
    }
  }
  return figures;
}

Figures Report(const char* name, const FullTable& table, bool pawn, bool blackToMove) {
  const Figures f = Count(table, pawn, blackToMove);
  std::printf("tablegen: %-12s legal %6d  won %6d  drawn %6d  piece taken %5d  longest %2d\n", name, f.legal,
              f.wins, f.draws, f.captured, f.longest);
  return f;
}

bool Expect(const char* what, int found, int known) {
  if (found == known) return true;
  std::fprintf(stderr, "tablegen: %s is %d, known to be %d\n", what, found, known);
  return false;
}

}  // namespace

bool ReportFigures(const TablePair& queen, const TablePair& rook, const TablePair& pawn,
                   const TablePair& promotion) {
  const Figures kdkWhite = Report(build::TableFiles[build::QueenMateWhite], queen.white, false, false);
  Report(build::TableFiles[build::QueenMateBlack], queen.black, false, true);
  const Figures ktkWhite = Report(build::TableFiles[build::RookMateWhite], rook.white, false, false);
  Report(build::TableFiles[build::RookMateBlack], rook.black, false, true);
  const Figures kbkWhite = Report(build::TableFiles[build::PawnMateWhite], pawn.white, true, false);
  const Figures kbkBlack = Report(build::TableFiles[build::PawnMateBlack], pawn.black, true, true);
  const Figures promoWhite =
      Report(build::TableFiles[build::PawnPromotionWhite], promotion.white, true, false);
  const Figures promoBlack =
      Report(build::TableFiles[build::PawnPromotionBlack], promotion.black, true, true);

  bool ok = true;
  ok &= Expect("longest K+Q mate, White to move", kdkWhite.longest, 10);
  ok &= Expect("longest K+R mate, White to move", ktkWhite.longest, 16);
  ok &= Expect("longest K+P mate, White to move", kbkWhite.longest, 28);
  ok &= Expect("drawn legal K+Q positions, White to move", kdkWhite.draws, 0);
  ok &= Expect("drawn legal K+R positions, White to move", ktkWhite.draws, 0);
  ok &= Expect("legal K+P positions, White to move", kbkWhite.legal, 81664);
  ok &= Expect("won K+P positions, White to move", kbkWhite.wins, 62480);
  // Every won K+P position has a distance to a winning promotion, and only those.
  ok &= Expect("K+P promotion wins, White to move", promoWhite.wins, kbkWhite.wins);
  ok &= Expect("K+P promotion wins, Black to move", promoBlack.wins, kbkBlack.wins);
  return ok;
}

}  // namespace tablegen
