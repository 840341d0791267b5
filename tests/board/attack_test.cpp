#include "board/attack.h"

#include <gtest/gtest.h>

#include <random>

#include "board/attacksets.h"
#include "board/piecesets.h"

#include "board_fixture.h"

namespace chess::test {
namespace {

struct AttackCase {
  const char* fen;
  const char* square;
  uint8_t colour;
  bool attacked;
};

TEST(IsAttacked, CasesOfEveryAttacker) {
  const AttackCase cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e3", Black, false},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "f3", White, true},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e1", Black, false},
      // White pawn e4: d5 and f5 but not e5.
      {"4k3/8/8/8/4P3/8/8/4K3 w - -", "d5", White, true},
      {"4k3/8/8/8/4P3/8/8/4K3 w - -", "f5", White, true},
      {"4k3/8/8/8/4P3/8/8/4K3 w - -", "e5", White, false},
      {"4k3/8/8/8/4P3/8/8/4K3 w - -", "e3", White, false},
      // Black pawn e5 attacks downwards only.
      {"4k3/8/8/4p3/8/8/8/4K3 w - -", "d4", Black, true},
      {"4k3/8/8/4p3/8/8/8/4K3 w - -", "d6", Black, false},
      // Queen a8 down the open a-file, blocked by a pawn on a4.
      {"q3k3/8/8/8/8/8/8/4K3 w - -", "a1", Black, true},
      {"q3k3/8/8/8/P7/8/8/4K3 w - -", "a1", Black, false},
      {"q3k3/8/8/8/8/8/8/4K3 w - -", "h1", Black, true},
      // Bishop lines, not orthogonal; rook lines, not diagonal.
      {"4k3/8/8/8/8/8/8/b3K3 w - -", "c3", Black, true},
      {"4k3/8/8/8/8/8/8/b3K3 w - -", "a2", Black, false},
      {"4k3/8/8/8/8/8/8/r3K3 w - -", "b2", Black, false},
      {"4k3/8/8/8/8/8/8/r3K3 w - -", "d1", Black, true},
      // The attacked side's king blocks a line: the square behind it is free.
      {"4k3/8/8/8/8/8/8/r3K3 w - -", "f1", Black, false},
      {"4k3/8/8/8/8/2n5/8/4K3 w - -", "e2", Black, true},
      {"4k3/8/8/8/8/2n5/8/4K3 w - -", "e3", Black, false},
      // Two kings side by side see each other.
      {"8/8/8/3kK3/8/8/8/8 w - -", "e5", Black, true},
      {"8/8/8/3kK3/8/8/8/8 w - -", "d5", White, true},
  };
  for (const auto& c : cases) {
    Load(c.fen);
    EXPECT_EQ(IsAttacked(Square(c.square), c.colour), c.attacked) << c.fen << " " << c.square;
  }
}

TEST(IsAttacked, ColourWithoutPawnTest) {
  Load("4k3/8/8/8/4P3/8/8/4K3 w - -");
  EXPECT_FALSE(IsAttacked(Square("d5"), NoColour));
}

// The piece sets taken from the board list each colour's squares in board
// order, and the generators' test on them agrees with IsAttacked on random
// placements: kings side by side, several kings or none, pieces of both
// colours blocking lines, the board's edges.
TEST(IsAttacked, PieceSetsAndTheirAttackTestAgreeWithTheBoard) {
  std::mt19937 random(7);
  for (int placement = 0; placement < 3000; ++placement) {
    ClearBoard();
    const int pieces = 2 + int(random() % 30);
    for (int i = 0; i < pieces; ++i) {
      const int square = SquareOf(1 + int(random() % 8), 1 + int(random() % 8));
      board[square] = {uint8_t(Pawn + random() % 6), uint8_t(random() % 2)};
    }
    SyncPieceSets();
    for (uint8_t colour = White; colour <= Black; ++colour) {
      std::vector<int> listed;
      for (SquareSet set = pieceSets.byColour[colour]; set != 0;) listed.push_back(TakeLowestSquare(set));
      std::vector<int> expected;
      for (int square = A1; square <= H8; ++square) {
        if (board[square].colour == colour) expected.push_back(square);
      }
      ASSERT_EQ(listed, expected) << placement;
      for (int square = A1; square <= H8; ++square) {
        if (!IsPlayingSquare(square)) continue;
        const bool inKindSet = (pieceSets.byKind[colour][board[square].kind] & SetOf(square)) != 0;
        ASSERT_EQ(inKindSet, board[square].colour == colour) << placement << " " << square;
        ASSERT_EQ(AttackedBySets(square, colour), IsAttacked(int16_t(square), colour))
            << placement << " " << square << " " << int(colour);
      }
    }
  }
}

}  // namespace
}  // namespace chess::test
