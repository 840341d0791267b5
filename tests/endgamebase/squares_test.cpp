#include "squares.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace endgamebase {
namespace {

TEST(Squares, KingStepStopsAtTheEdgeOfTheBoard) {
  struct Case {
    uint8_t square;
    int direction;
    uint8_t expected;
  };
  const Case cases[] = {
      {7, 0, kNoSquare},   // a8 up would wrap to b1
      {63, 0, kNoSquare},  // h8 up
      {0, 1, kNoSquare},   // a1 down
      {35, 6, 44},         // e4 right-up is f5
      {8, 1, kNoSquare},   // b1 down would wrap to a8
      {0, 3, kNoSquare},   // a1 left
      {63, 2, kNoSquare},  // h8 right
      {7, 4, 14},          // a8 right-down is b7
      {7, 6, kNoSquare},   // a8 right-up would wrap to c1
      {0, 6, 9},           // a1 right-up is b2
      {9, 7, 0},           // b2 left-down is a1
      {56, 5, 49},         // h1 left-up is g2
      {35, 4, 42},         // e4 right-down is f3
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KingStep(c.square, c.direction), c.expected)
        << SquareName(c.square) << " direction " << c.direction;
  }
}

TEST(Squares, KingStepReachesTheNeighboursOfEverySquare) {
  for (uint8_t square = 0; square < 64; ++square) {
    int steps = 0;
    for (int d = 0; d < 8; ++d) {
      const uint8_t target = KingStep(square, d);
      if (target == kNoSquare) continue;
      ++steps;
      EXPECT_LE(std::abs(FileIndex(target) - FileIndex(square)), 1);
      EXPECT_LE(std::abs(RankIndex(target) - RankIndex(square)), 1);
    }
    const bool fileEdge = FileIndex(square) == 0 || FileIndex(square) == 7;
    const bool rankEdge = RankIndex(square) == 0 || RankIndex(square) == 7;
    EXPECT_EQ(steps, fileEdge && rankEdge ? 3 : (fileEdge || rankEdge ? 5 : 8)) << SquareName(square);
  }
}

TEST(Squares, MirrorFilesExchangesTheFilesAndKeepsTheRank) {
  EXPECT_EQ(MirrorFiles(24), 32);  // d1 -> e1
  EXPECT_EQ(MirrorFiles(32), 24);  // e1 -> d1
  EXPECT_EQ(MirrorFiles(0), 56);   // a1 -> h1
  EXPECT_EQ(MirrorFiles(15), 55);  // b8 -> g8
  for (uint8_t square = 0; square < 64; ++square) EXPECT_EQ(MirrorFiles(MirrorFiles(square)), square);
}

TEST(Squares, NamesAndParsedTextsMatch) {
  EXPECT_EQ(SquareName(0), "a1");
  EXPECT_EQ(SquareName(7), "a8");
  EXPECT_EQ(SquareName(35), "e4");
  EXPECT_EQ(SquareName(63), "h8");
  for (uint8_t square = 0; square < 64; ++square) EXPECT_EQ(ParseSquare(SquareName(square)), square);
  EXPECT_TRUE(IsSquareText("h8"));
  EXPECT_TRUE(IsSquareText("e45"));
  EXPECT_FALSE(IsSquareText("E4"));
  EXPECT_FALSE(IsSquareText("i1"));
  EXPECT_FALSE(IsSquareText("a9"));
  EXPECT_FALSE(IsSquareText("a0"));
  EXPECT_FALSE(IsSquareText("a"));
  EXPECT_FALSE(IsSquareText("e1", '2'));
}

}  // namespace
}  // namespace endgamebase
