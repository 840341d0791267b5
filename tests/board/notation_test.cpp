/*
 * Checks the conversion between board squares and their two-character names in both directions,
 * and the coordinate text of a move with the letter added for a promotion.
 */
#include "board/notation.h"

#include <gtest/gtest.h>

namespace chess::test {
namespace {

TEST(Notation, SquareNamesRoundTrip) {
  for (char file = 'a'; file <= 'h'; ++file) {
    for (char rank = '1'; rank <= '8'; ++rank) {
      ASSERT_TRUE(IsSquareName(file, rank));
      const int16_t square = SquareFromText(file, rank);
      EXPECT_TRUE(IsPlayingSquare(square));
      EXPECT_EQ(SquareName(square), std::string({file, rank}));
    }
  }
  EXPECT_EQ(SquareName(A1), "a1");
  EXPECT_EQ(SquareName(H8), "h8");
}

TEST(Notation, OtherCharactersNameNoSquare) {
  // These characters lie just outside the accepted ranges: in ASCII '`' directly precedes 'a' and
  // 'i' follows 'h', while '0' and '9' enclose 1 to 8.
  EXPECT_FALSE(IsSquareName('i', '1'));
  EXPECT_FALSE(IsSquareName('`', '1'));
  EXPECT_FALSE(IsSquareName('a', '0'));
  EXPECT_FALSE(IsSquareName('a', '9'));
  EXPECT_FALSE(IsSquareName('A', '1'));
}

TEST(Notation, CoordinateTextWritesThePromotedPiece) {
  EXPECT_EQ(CoordinateText({SquareFromText('e', '2'), SquareFromText('e', '4'), Normal, 0}), "e2e4");
  EXPECT_EQ(CoordinateText({E1, G1, CastleShort, 0}), "e1g1");
  // Both squares stay the same and only the type changes, so the last letter can come from nothing
  // but the type.
  const int16_t from = SquareFromText('b', '7');
  const int16_t to = SquareFromText('a', '8');
  EXPECT_EQ(CoordinateText({from, to, PromoteQueen, 0}), "b7a8q");
  EXPECT_EQ(CoordinateText({from, to, PromoteRook, 0}), "b7a8r");
  EXPECT_EQ(CoordinateText({from, to, PromoteBishop, 0}), "b7a8b");
  EXPECT_EQ(CoordinateText({from, to, PromoteKnight, 0}), "b7a8n");
}

}  // namespace
}  // namespace chess::test
