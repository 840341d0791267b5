#include "board/repetition.h"

#include <gtest/gtest.h>

#include "board/makemove.h"
#include "board_fixture.h"

namespace chess::test {
namespace {

// Plays moves from the root (ply 0) and returns repeat() after each.
std::vector<bool> PlayAndAsk(const std::vector<Move>& moves) {
  std::vector<bool> answers;
  static UndoRecord undos[HistorySize];
  ply = 0;
  for (size_t i = 0; i < moves.size(); ++i) {
    MakeMove(moves[i], undos[i]);
    answers.push_back(repeat());
  }
  return answers;
}

TEST(Repeat, KnightsToAndFro) {
  ClearBoard();
  SetStartPosition();
  const std::vector<bool> answers = PlayAndAsk(
      {MoveOf("g1", "f3"), MoveOf("g8", "f6"), MoveOf("f3", "g1"), MoveOf("f6", "g8"), MoveOf("g1", "f3")});
  const HistoryEntry expected[] = {{Square("f3"), 0},
                                   {Square("f6"), Square("g8")},
                                   {Square("g1"), Square("f3")},
                                   {Square("g8"), Square("f6")},
                                   {Square("f3"), Square("g1")}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(HistoryAt(i).target, expected[i].target) << i;
    EXPECT_EQ(HistoryAt(i).origin, expected[i].origin) << i;
  }
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false, true}));
  EXPECT_EQ(HistoryAt(-1).origin, SentinelOrigin);
  EXPECT_EQ(HistoryAt(-1).target, 0);
}

TEST(Repeat, TheGamesMovesStandBeforeTheRoot) {
  // The first four moves of KnightsToAndFro, played in the game before the
  // root; the search's g1-f3 then repeats the position after the first.
  ClearBoard();
  SetStartPosition();
  PlayAndAsk({MoveOf("g1", "f3"), MoveOf("g8", "f6"), MoveOf("f3", "g1"), MoveOf("f6", "g8")});
  const std::array<HistoryEntry, 4> game = {HistoryAt(0), HistoryAt(1), HistoryAt(2), HistoryAt(3)};
  struct Case {
    int count;  // the last count entries of the game are given
    bool answer;
  };
  for (const Case c : {Case{4, true}, Case{3, false}, Case{0, false}}) {
    ClearBoard();
    SetStartPosition();
    lastTarget = {Square("g1"), Square("g8")};
    SetGameHistory(game.data() + 4 - c.count, c.count);
    EXPECT_EQ(PlayAndAsk({MoveOf("g1", "f3")}), std::vector<bool>{c.answer}) << c.count;
    ClearGameHistory();
  }
  EXPECT_EQ(HistoryAt(-1).origin, 255);
}

TEST(Repeat, IrreversibleMovesEndTheScan) {
  ClearBoard();
  SetStartPosition();
  struct Case {
    std::vector<Move> moves;
    std::vector<bool> answers;
  };
  const Case cases[] = {
      // A pawn move as the last or last-but-one move.
      {{MoveOf("g1", "f3"), MoveOf("g8", "f6"), MoveOf("f3", "g1"), MoveOf("f6", "g8"), MoveOf("e2", "e3")},
       {false, false, false, false, false}},
      // A move of another piece after a reversible one ends the sequence:
      // the return to the position after f3-g1 is not looked for past it.
      {{MoveOf("g1", "f3"), MoveOf("e7", "e6"), MoveOf("f3", "g1"), MoveOf("g8", "f6"), MoveOf("g1", "f3"),
        MoveOf("f6", "g8"), MoveOf("f3", "g1")},
       {false, false, false, false, false, false, false}},
  };
  for (const auto& c : cases) {
    ClearBoard();
    SetStartPosition();
    EXPECT_EQ(PlayAndAsk(c.moves), c.answers);
  }
  // A capture as the last move.
  Load("4k3/8/8/8/8/8/n7/R3K1N1 w - -");
  EXPECT_EQ(PlayAndAsk({MoveOf("g1", "f3"), MoveOf("e8", "d8"), MoveOf("f3", "g1"), MoveOf("d8", "e8"),
                        MoveOf("a1", "a2")}),
            (std::vector<bool>{false, false, false, false, false}));
}

TEST(Repeat, PlyZeroAndOne) {
  ClearBoard();
  SetStartPosition();
  ply = 0;
  EXPECT_FALSE(repeat());
  EXPECT_EQ(PlayAndAsk({MoveOf("g1", "f3")}), (std::vector<bool>{false}));
}

TEST(Repeat, UnmakeAndRemakeOverwriteTheSameEntry) {
  ClearBoard();
  SetStartPosition();
  ply = 0;
  UndoRecord a;
  UndoRecord b;
  MakeMove(MoveOf("g1", "f3"), a);
  MakeMove(MoveOf("g8", "f6"), b);
  UnmakeMove(MoveOf("g8", "f6"), b);
  EXPECT_EQ(ply, 1);
  MakeMove(MoveOf("b8", "c6"), b);
  EXPECT_EQ(HistoryAt(1).target, Square("c6"));
  EXPECT_EQ(HistoryAt(1).origin, Square("b8"));
}

}  // namespace
}  // namespace chess::test
