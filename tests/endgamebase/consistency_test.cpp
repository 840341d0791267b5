// Checks every entry of the eight generated table files against its moves: the values follow
// from the best moves of the side to move, and only the named cases are illegal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "squares.h"

namespace endgamebase {
namespace {

using Raw = std::vector<int8_t>;

// Each byte becomes a signed value, so 0xFF in a file is -1 here, the mark of an illegal position.
Raw ReadTableFile(const char* name) {
  std::ifstream file(std::filesystem::path(ENDGAME_TABLE_FOLDER) / name, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return Raw(bytes.begin(), bytes.end());
}

// Squares are numbered file by file, 8 * file + rank, and the tables hold only pawn or piece
// squares below 32. For the other half all three men are mirrored together, which leaves the value
// unchanged: Ke1, e2, Ke8 are 32, 33, 39 and are looked up as 24, 25, 31, at index 2048 * 24 + 64
// * 25 + 31 = 50783.
int At(const Raw& table, uint8_t wk, uint8_t wp, uint8_t bk) {
  if (wp >= 32) {
    wk = MirrorFiles(wk);
    wp = MirrorFiles(wp);
    bk = MirrorFiles(bk);
  }
  return table[2048 * wk + 64 * wp + bk];
}

enum class Piece { Pawn, Queen, Rook };

// The two tables of one ending: white holds the values with White to move, black those with Black
// to move.
struct Pair {
  Raw white, black;
};

// The tables, read once per test program.
struct Files {
  Pair pawn, promotion, queen, rook;
};

const Files& TableFiles() {
  // The order must follow the members of Files, and within each pair the White-to-move file comes
  // first.
  static const Files files = {
      {ReadTableFile("kbk_m_w.dat"), ReadTableFile("kbk_m_s.dat")},
      {ReadTableFile("kbk_c_w.dat"), ReadTableFile("kbk_c_s.dat")},
      {ReadTableFile("kdk_w.dat"), ReadTableFile("kdk_s.dat")},
      {ReadTableFile("ktk_w.dat"), ReadTableFile("ktk_s.dat")},
  };
  return files;
}

// False for two kings on the same square, so callers test equality separately.
bool Adjacent(uint8_t a, uint8_t b) {
  return a != b && std::abs(FileIndex(a) - FileIndex(b)) <= 1 && std::abs(RankIndex(a) - RankIndex(b)) <= 1;
}

// The rook takes the first four directions of KingStep, so these have to be the straight ones.
int SlideCount(Piece piece) { return piece == Piece::Queen ? 8 : 4; }

// Tells whether the white man gives check. The pawn uses the directions 5 and 6, its forward
// diagonals; the others slide until they meet the black king, and their own king blocks the line.
bool Attacks(Piece piece, uint8_t wk, uint8_t wp, uint8_t bk) {
  if (piece == Piece::Pawn) return KingStep(wp, 6) == bk || KingStep(wp, 5) == bk;
  for (int d = 0; d < SlideCount(piece); ++d) {
    for (uint8_t s = KingStep(wp, d); s != kNoSquare; s = KingStep(s, d)) {
      if (s == bk) return true;
      if (s == wk) break;
    }
  }
  return false;
}

struct Placement {
  uint8_t wk, wp;
};

// White's moves on the board, before the tables tell which are legal.
std::vector<Placement> WhiteMoves(Piece piece, uint8_t wk, uint8_t wp, uint8_t bk) {
  std::vector<Placement> moves;
  // A step next to the black king is listed too. The tables hold -1 for it, and callers drop
  // values below 1.
  for (int d = 0; d < 8; ++d) {
    const uint8_t s = KingStep(wk, d);
    if (s != kNoSquare && s != wp && s != bk) moves.push_back({s, wp});
  }
  if (piece == Piece::Pawn) {
    const auto one = static_cast<uint8_t>(wp + 1), two = static_cast<uint8_t>(wp + 2);
    if (RankIndex(wp) < 7 && one != wk && one != bk) {
      moves.push_back({wk, one});
      // Nested in the single step, because the double step also needs the square in front to be
      // empty.
      if (RankIndex(wp) == 1 && two != wk && two != bk) moves.push_back({wk, two});
    }
    return moves;
  }
  for (int d = 0; d < SlideCount(piece); ++d) {
    for (uint8_t s = KingStep(wp, d); s != kNoSquare && s != wk && s != bk; s = KingStep(s, d)) {
      moves.push_back({wk, s});
    }
  }
  return moves;
}

// Collects the first few faults and counts them all.
struct Faults {
  int count = 0;
  std::string first;
  void Add(const std::string& table, uint8_t wk, uint8_t wp, uint8_t bk, int value, int expected) {
    // Every fault is counted but only five are described, so a broken table does not flood the
    // report.
    if (count++ < 5) {
      first += table + " wK" + SquareName(wk) + " w" + SquareName(wp) + " sK" + SquareName(bk) + ": " +
               std::to_string(value) + ", expected " + std::to_string(expected) + "\n";
    }
  }
};

template <typename Check>
void ForEachStoredPosition(Check check) {
  // Runs through 64 * 32 * 64 = 131072 placements, illegal ones included, since those have
  // prescribed values too.
  for (uint8_t wk = 0; wk < 64; ++wk) {
    for (uint8_t wp = 0; wp < 32; ++wp) {
      for (uint8_t bk = 0; bk < 64; ++bk) check(wk, wp, bk);
    }
  }
}

// The value White to move must have: illegal (-1), piece taken (127), or the smallest won
// Black-to-move value among the legal White moves (0 if none wins).
int ExpectedWhiteMateValue(Piece piece, const Pair& tables, uint8_t wk, uint8_t wp, uint8_t bk) {
  if (wk == wp || wk == bk || Adjacent(wk, bk)) return -1;
  // Comes after the test for adjacent kings: a black king that took a protected piece stands next
  // to the white king and is illegal, so 127 means an unprotected piece was taken.
  if (bk == wp) return 127;
  if (Attacks(piece, wk, wp, bk)) return -1;
  int best = 0;
  for (const Placement& m : WhiteMoves(piece, wk, wp, bk)) {
    const int v = At(tables.black, m.wk, m.wp, bk);
    // Illegal and drawn positions fall out here. Nothing is added for White's move: a mated Black
    // has 1, White one move before mate also has 1, and Black before that has 2.
    if (v >= 1 && (best == 0 || v < best)) best = v;
  }
  return best;
}

// The value Black to move must have from the White-to-move values of its king moves: 1 when
// checkmated, 0 when stalemated or a move draws, else 1 + the longest.
int ExpectedBlackValue(Piece piece, const Raw& white, uint8_t wk, uint8_t wp, uint8_t bk) {
  if (wk == wp || wk == bk || bk == wp || Adjacent(wk, bk)) return -1;
  bool anyMove = false;
  int longest = 0;
  for (int d = 0; d < 8; ++d) {
    const uint8_t s = KingStep(bk, d);
    if (s == kNoSquare) continue;
    // Looked up with the king already on its new square, so a line of attack running through the
    // old one counts. Protected pieces and attacked squares give -1, and taking a loose piece
    // gives 127, a draw.
    const int w = At(white, wk, wp, s);
    if (w < 0) continue;
    if (w == 0 || w == 127) return 0;
    anyMove = true;
    longest = std::max(longest, w);
  }
  if (!anyMove) return Attacks(piece, wk, wp, bk) ? 1 : 0;
  return 1 + longest;
}

// Each value is compared with what the opposite table yields one move on, so no search is needed.
// The faults are collected and checked once at the end.
void CheckPieceTables(Piece piece, const Pair& tables, const std::string& name) {
  Faults faults;
  ForEachStoredPosition([&](uint8_t wk, uint8_t wp, uint8_t bk) {
    const int white = At(tables.white, wk, wp, bk);
    const int expectedWhite = ExpectedWhiteMateValue(piece, tables, wk, wp, bk);
    if (white != expectedWhite) faults.Add(name + "_w", wk, wp, bk, white, expectedWhite);
    const int black = At(tables.black, wk, wp, bk);
    const int expectedBlack = ExpectedBlackValue(piece, tables.white, wk, wp, bk);
    if (black != expectedBlack) faults.Add(name + "_s", wk, wp, bk, black, expectedBlack);
  });
  EXPECT_EQ(faults.count, 0) << faults.first;
}

TEST(TableConsistency, QueenTablesFollowFromTheBestMoves) {
  CheckPieceTables(Piece::Queen, TableFiles().queen, "kdk");
}

TEST(TableConsistency, RookTablesFollowFromTheBestMoves) {
  CheckPieceTables(Piece::Rook, TableFiles().rook, "ktk");
}

TEST(TableConsistency, PawnMateTablesFollowFromTheBestMovesAndThePromotedPiece) {
  const Files& files = TableFiles();
  const Pair& pawn = files.pawn;
  Faults faults;
  ForEachStoredPosition([&](uint8_t wk, uint8_t wp, uint8_t bk) {
    const int white = At(pawn.white, wk, wp, bk);
    const int black = At(pawn.black, wk, wp, bk);
    int expectedWhite, expectedBlack;
    if (RankIndex(wp) == 0) {
      expectedWhite = expectedBlack = -1;
    } else if (RankIndex(wp) == 7) {
      // On the last rank the pawn has already become a piece. A queen is assumed unless only a
      // rook wins, for instance because the queen would give stalemate. White is not to move
      // there, so White's entry is free to hold the choice: -2 for the rook, -1 otherwise.
      const bool rookOnly = At(files.rook.black, wk, wp, bk) >= 1 && At(files.queen.black, wk, wp, bk) < 1;
      expectedWhite = rookOnly ? -2 : -1;
      expectedBlack = At(rookOnly ? files.rook.black : files.queen.black, wk, wp, bk);
    } else {
      expectedWhite = ExpectedWhiteMateValue(Piece::Pawn, pawn, wk, wp, bk);
      expectedBlack = ExpectedBlackValue(Piece::Pawn, pawn.white, wk, wp, bk);
    }
    if (white != expectedWhite) faults.Add("kbk_m_w", wk, wp, bk, white, expectedWhite);
    if (black != expectedBlack) faults.Add("kbk_m_s", wk, wp, bk, black, expectedBlack);
  });
  EXPECT_EQ(faults.count, 0) << faults.first;
}

TEST(TableConsistency, PromotionTablesFollowFromTheBestMovesOfWonPositions) {
  const Files& files = TableFiles();
  const Pair& mate = files.pawn;
  const Pair& promotion = files.promotion;
  Faults faults;
  ForEachStoredPosition([&](uint8_t wk, uint8_t wp, uint8_t bk) {
    const int mateWhite = At(mate.white, wk, wp, bk);
    const int mateBlack = At(mate.black, wk, wp, bk);
    // Drawn positions and a taken pawn keep their values 0 and 127 from the mate table; only won
    // positions get a distance of their own below.
    int expectedWhite = mateWhite < 0 || RankIndex(wp) == 7 ? -1 : mateWhite;
    if (expectedWhite > 0 && expectedWhite != 127) {
      expectedWhite = 0;  // stays 0 if no move keeps the win: a fault
      for (const Placement& m : WhiteMoves(Piece::Pawn, wk, wp, bk)) {
        // Moves that give the win away do not count, even if they would promote sooner.
        if (At(mate.black, m.wk, m.wp, bk) < 1) continue;
        const int p = At(promotion.black, m.wk, m.wp, bk);
        if (expectedWhite == 0 || p < expectedWhite) expectedWhite = p;
      }
    }
    int expectedBlack = mateBlack < 0 ? -1 : 0;
    if (mateBlack >= 1 && RankIndex(wp) == 7) {
      // The promotion is done, so the count starts at 1. A white move that promotes and wins
      // therefore has 1, and the black move before it at least 2.
      expectedBlack = 1;
    } else if (mateBlack >= 1) {
      // Black delays as long as possible. If no king move is legal, longest stays 0 and the value
      // is 1, the case of a mate given before the promotion.
      int longest = 0;
      for (int d = 0; d < 8; ++d) {
        const uint8_t s = KingStep(bk, d);
        if (s != kNoSquare && At(promotion.white, wk, wp, s) >= 0) {
          longest = std::max(longest, At(promotion.white, wk, wp, s));
        }
      }
      expectedBlack = 1 + longest;
    }
    const int white = At(promotion.white, wk, wp, bk);
    const int black = At(promotion.black, wk, wp, bk);
    if (white != expectedWhite) faults.Add("kbk_c_w", wk, wp, bk, white, expectedWhite);
    if (black != expectedBlack) faults.Add("kbk_c_s", wk, wp, bk, black, expectedBlack);
    // A won position before the promotion has a distance to a winning promotion.
    if (mateWhite >= 1 && mateWhite != 127 && RankIndex(wp) != 7 && white < 1) {
      faults.Add("kbk_c_w (won)", wk, wp, bk, white, 1);
    }
    // Here Black still has a move and White must answer it, so the distance is at least 2. A mate
    // on the board, value 1, is left out.
    if (mateBlack >= 2 && RankIndex(wp) != 7 && black < 2) faults.Add("kbk_c_s (won)", wk, wp, bk, black, 2);
  });
  EXPECT_EQ(faults.count, 0) << faults.first;
}

TEST(TableConsistency, KnownFiguresOfTheEndings) {
  const Files& files = TableFiles();
  int longestQueen = 0, longestRook = 0, longestPawn = 0, drawnPieces = 0, legalPawn = 0, wonPawn = 0;
  ForEachStoredPosition([&](uint8_t wk, uint8_t wp, uint8_t bk) {
    const int queen = At(files.queen.white, wk, wp, bk);
    const int rook = At(files.rook.white, wk, wp, bk);
    if (queen != 127) longestQueen = std::max(longestQueen, queen);
    if (rook != 127) longestRook = std::max(longestRook, rook);
    if (queen == 0 || rook == 0) ++drawnPieces;
    const int pawn = At(files.pawn.white, wk, wp, bk);
    // Leaves the lambda for this placement only: pawns on the first or last rank, illegal
    // positions and taken pawns stay out of the pawn figures.
    if (RankIndex(wp) == 0 || RankIndex(wp) == 7 || pawn < 0 || pawn == 127) return;
    ++legalPawn;
    if (pawn > 0) ++wonPawn;
    longestPawn = std::max(longestPawn, pawn);
  });
  // With White to move the value is the number of moves to mate, so these are the longest wins: 10
  // with the queen, 16 with the rook and 28 with the pawn.
  EXPECT_EQ(longestQueen, 10);
  EXPECT_EQ(longestRook, 16);
  EXPECT_EQ(longestPawn, 28);
  EXPECT_EQ(drawnPieces, 0);
  // Counted for pawns on half of the files; both halves together give 163328 legal positions, of
  // which 124960 are won.
  EXPECT_EQ(legalPawn, 81664);
  EXPECT_EQ(wonPawn, 62480);
}

}  // namespace
}  // namespace endgamebase
