#include "board/movegen.h"

#include <gtest/gtest.h>

#include "board/makemove.h"
#include "board_fixture.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"

namespace chess::test {
namespace {

struct Generated {
  MoveList list;
  int16_t count = 0;
  int16_t kingMoves = -1;
};

Generated Generate() {
  Generated g;
  GenerateMoves(g.list, g.count, g.kingMoves);
  return g;
}

TEST(GenerateMoves, StartPositionListInOrder) {
  ClearBoard();
  SetStartPosition();
  const Generated g = Generate();
  ASSERT_EQ(g.count, 20);
  EXPECT_EQ(g.kingMoves, 0);
  EXPECT_EQ(g.list[0].from, 0);                // forcing section empty
  EXPECT_EQ(g.list[QuietStart - 20].from, 0);  // quiet section ends at moveindex
  const char* expected[] = {"b1a3", "b1c3", "g1f3", "g1h3", "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4",
                            "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4"};
  for (int i = 0; i < 20; ++i) {
    const Move& m = g.list[QuietStart - i];
    const uint8_t type = expected[i][3] == '4' && expected[i][1] == '2' ? DoubleStep : Normal;
    EXPECT_TRUE(SameMove(m, MoveOf(expected[i], expected[i] + 2, type))) << i << " " << expected[i];
    EXPECT_EQ(m.tried, 0);
  }
}

// Expected moves of one position, in list order, as the generator must
// deliver them into the two sections.
struct SectionCase {
  const char* fen;
  std::vector<Move> forcing;
  std::vector<Move> quietFirst;  // the first records from index QuietStart down
};

TEST(GenerateMoves, SectionsAndTypes) {
  const SectionCase cases[] = {
      // En passant comes first of all.
      {"4k3/8/8/4Pp2/8/8/8/4K3 w - f6", {MoveOf("e5", "f6", EnPassant)}, {}},
      // Both neighbours of the double-stepped pawn: square + 1 first.
      {"4k3/8/8/8/3PpP2/8/8/4K3 b - d3", {MoveOf("e4", "d3", EnPassant)}, {}},
      {"4k3/8/8/3PpP2/8/8/8/4K3 w - e6", {MoveOf("f5", "e6", EnPassant), MoveOf("d5", "e6", EnPassant)}, {}},
      // Promotion by capture and by advance: queen forcing, knight quiet.
      {"3rk3/4P3/8/8/8/8/8/K7 w - -",
       {MoveOf("e7", "d8", PromoteQueen)},
       {MoveOf("a1", "b2"), MoveOf("a1", "a2"), MoveOf("a1", "b1"), MoveOf("e7", "d8", PromoteKnight)}},
      {"3r3k/4P3/8/8/8/8/8/K7 w - -",
       {MoveOf("e7", "d8", PromoteQueen), MoveOf("e7", "e8", PromoteQueen)},
       {MoveOf("a1", "b2"), MoveOf("a1", "a2"), MoveOf("a1", "b1"), MoveOf("e7", "d8", PromoteKnight),
        MoveOf("e7", "e8", PromoteKnight)}},
      {"4k3/8/4P3/8/8/8/8/K7 w - -", {MoveOf("e6", "e7", PawnToSeventh)}, {}},
      {"k7/8/8/8/8/4p3/8/7K b - -", {MoveOf("e3", "e2", PawnToSeventh)}, {}},
      // Black: captures towards s - 9 first, promotion rank 1.
      {"k7/8/8/8/8/8/3p4/2R1R2K b - -",
       {MoveOf("d2", "e1", PromoteQueen), MoveOf("d2", "c1", PromoteQueen), MoveOf("d2", "d1", PromoteQueen)},
       {}},
      // Castling both ways: 80 king's side, 79 queen's side.
      {"r3k2r/p6p/8/8/8/8/P6P/R3K2R w KQkq -",
       {},
       {MoveOf("e1", "g1", CastleShort), MoveOf("e1", "c1", CastleLong)}},
      {"r3k2r/p6p/8/8/8/8/P6P/R3K2R b KQkq -",
       {},
       {MoveOf("e8", "g8", CastleShort), MoveOf("e8", "c8", CastleLong)}},
  };
  for (const auto& c : cases) {
    Load(c.fen);
    const Generated g = Generate();
    ASSERT_NE(g.count, KingCaptureCount) << c.fen;
    for (size_t i = 0; i < c.forcing.size(); ++i) {
      EXPECT_TRUE(SameMove(g.list[i], c.forcing[i])) << c.fen << " forcing " << i;
    }
    EXPECT_EQ(g.list[c.forcing.size()].from, 0) << c.fen;
    for (size_t i = 0; i < c.quietFirst.size(); ++i) {
      EXPECT_TRUE(SameMove(g.list[QuietStart - i], c.quietFirst[i])) << c.fen << " quiet " << i;
    }
  }
}

TEST(GenerateMoves, BlockedPawnHasNoAdvance) {
  Load("4k3/8/8/8/8/4n3/4P3/K7 w - -");
  for (const Move& m : Walk(Generate().list)) EXPECT_NE(m.from, Square("e2"));
  Load("4k3/8/8/8/4n3/8/4P3/K7 w - -");  // e4 blocked: only e2-e3
  int fromE2 = 0;
  for (const Move& m : Walk(Generate().list)) fromE2 += m.from == Square("e2");
  EXPECT_EQ(fromE2, 1);
}

TEST(GenerateMoves, CastlingTests) {
  struct Case {
    const char* fen;
    bool shortCastle;
    bool longCastle;
  };
  const Case cases[] = {
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", true, true},
      {"r3k2r/8/8/8/8/8/8/R3K2R w Q -", false, true},
      {"r3k2r/8/8/8/8/8/8/RN2K1NR w KQ -", false, false},  // b1 and g1 occupied
      {"r3k2r/8/8/8/8/8/8/R3K2R w KQ -", true, true},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ -", true, true},
      {"4k3/8/8/8/8/8/8/R3K2R w KQ -", true, true},
      {"4k3/8/8/8/4r3/8/8/R3K2R w KQ -", false, false},  // in check
      {"4k3/8/8/8/5r2/8/8/R3K2R w KQ -", false, true},   // f1 attacked
      {"4k3/8/8/8/3r4/8/8/R3K2R w KQ -", true, false},   // d1 attacked
      {"4k3/8/8/8/6r1/8/8/R3K2R w KQ -", true, true},    // g1 is not tested
      {"4k3/8/8/8/1r6/8/8/R3K2R w KQ -", true, true},    // b1 attacked does not matter
  };
  for (const auto& c : cases) {
    Load(c.fen);
    const Generated g = Generate();
    ASSERT_NE(g.count, KingCaptureCount) << c.fen;
    bool foundShort = false;
    bool foundLong = false;
    for (const Move& m : Walk(g.list)) {
      foundShort |= m.type == CastleShort;
      foundLong |= m.type == CastleLong;
    }
    EXPECT_EQ(foundShort, c.shortCastle) << c.fen;
    EXPECT_EQ(foundLong, c.longCastle) << c.fen;
  }
}

// A castling king never ends beside the other king: no later generation
// would report that as a king capture. The rights are trusted as they stand.
TEST(GenerateMoves, CastlingNeverEndsNextToTheOtherKing) {
  const struct {
    const char* fen;
    bool shortCastle;
    bool longCastle;
  } cases[] = {
      {"8/8/8/8/8/8/7k/R3K3 w - -", false, true},   // g1 next to h2
      {"8/8/8/8/8/8/1k6/4K2R w - -", true, false},  // c1 next to b2
      {"r3k3/1K6/8/8/8/8/8/8 b - -", true, false},  // c8 next to b7
  };
  for (const auto& c : cases) {
    Load(c.fen);
    castlingRights = {3, 3};
    bool foundShort = false;
    bool foundLong = false;
    for (const Move& m : Walk(Generate().list)) {
      foundShort |= m.type == CastleShort;
      foundLong |= m.type == CastleLong;
    }
    EXPECT_EQ(foundShort, c.shortCastle) << c.fen;
    EXPECT_EQ(foundLong, c.longCastle) << c.fen;
  }
}

TEST(GenerateMoves, KingCaptureReports255) {
  struct Case {
    const char* fen;
    bool capture;
  };
  const Case cases[] = {
      {"4k3/8/3N4/8/8/8/8/4K3 w - -", true},    // knight
      {"4k3/3P4/8/8/8/8/8/4K3 w - -", true},    // pawn
      {"4k3/8/8/8/8/8/8/Q3K2R w - -", false},   // neither sees e8
      {"4k3/8/8/8/Q7/8/8/4K3 w - -", true},     // queen on the diagonal
      {"4k3/8/8/8/Q7/8/2P5/4K3 w - -", true},   // found whatever comes first
      {"4k3/8/8/1p6/Q7/8/8/4K3 w - -", false},  // diagonal blocked
      {"4K3/8/8/8/8/8/8/4r2k b - -", true},     // black rook up the file
      {"4K3/8/8/8/4P3/8/8/4r2k b - -", false},
      {"8/8/8/8/8/1k6/p7/1K6 b - -", true},  // black pawn a2 takes b1
  };
  for (const auto& c : cases) {
    Load(c.fen);
    EXPECT_EQ(Generate().count == KingCaptureCount, c.capture) << c.fen;
  }
}

TEST(GenerateMoves, KingMovesAndTheCheckingLine) {
  // The rook on e1 checks the king on e4; e5 is not seen as attacked through
  // the king, so e4-e5 is generated and refuted by the reply's 255.
  Load("7k/8/8/8/4K3/8/8/4r3 w - -");
  const Generated g = Generate();
  ASSERT_NE(g.count, KingCaptureCount);
  bool found = false;
  for (const Move& m : Walk(g.list)) {
    if (SameMove(m, MoveOf("e4", "e5"))) found = true;
    EXPECT_NE(m.to, Square("e3"));
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(g.kingMoves, g.count);
  UndoRecord undo;
  MakeMove(MoveOf("e4", "e5"), undo);
  EXPECT_EQ(Generate().count, KingCaptureCount);
}

TEST(GenerateMoves, KingMoveCountExcludesCastling) {
  Load("4k3/8/8/8/8/8/8/R3K2R w KQ -");
  const Generated g = Generate();
  EXPECT_EQ(g.kingMoves, 5);  // d1 d2 e2 f2 f1
  EXPECT_EQ(g.count, 5 + 2 + 10 + 9);
}

TEST(GenerateMoves, KingNextToKingShowsMessageAndGoesOn) {
  platform::headless::Use();
  platform::headless::PushKeys("k");
  Load("8/8/8/4k3/4K3/8/8/8 w - -");
  const Generated g = Generate();
  EXPECT_EQ(g.count, 3);  // only d3, e3, f3 are not next to the black king
  EXPECT_EQ(g.kingMoves, 3);
  EXPECT_EQ(platform::headless::RowText(25).substr(1, 22), "Fehler in GetKingMoves");
  EXPECT_EQ(platform::headless::RowText(26).substr(1, 13),
            "Taste dr\x81"
            "cken");
}

// The most moves a position can have all fit: every one is listed, in both
// sections with their end records, and not one record is written outside.
TEST(GenerateMoves, ThePositionWithTheMostMovesFitsTheList) {
  platform::headless::Use();
  Load("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1 w - -");  // 218 moves
  struct Guarded {
    std::array<Move, 4> before;
    MoveList list;
    std::array<Move, 4> after;
  } guarded;
  const Move guard = {99, 99, 99, 99};
  guarded.before.fill(guard);
  guarded.after.fill(guard);
  int16_t count = 0;
  int16_t kingMoves = 0;
  GenerateMoves(guarded.list, count, kingMoves);
  EXPECT_EQ(count, 218);
  EXPECT_EQ(Walk(guarded.list).size(), 218u);
  for (const Move& m : guarded.before) EXPECT_TRUE(SameMove(m, guard) && m.tried == 99);
  for (const Move& m : guarded.after) EXPECT_TRUE(SameMove(m, guard) && m.tried == 99);
  EXPECT_EQ(platform::headless::RowText(25), std::string(80, ' '));
}

}  // namespace
}  // namespace chess::test
