// The node routines called directly: mate and repetition scores, the phases
// and killers, the horizon, the selective zone and the last ply.
#include <gtest/gtest.h>

#include "board/movegen.h"
#include "board/repetition.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/settings.h"
#include "search/node.h"
#include "search/search.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "search_fixture.h"

namespace searchtest {
namespace {

using namespace chess;

constexpr int16_t Wide = 30000;

// Position for a node below the root: the root depth is out of reach, the
// node stands at ply p with the history as given.
class NodeTest : public SearchTest {
 protected:
  void SetUpNode(const char* fen, int16_t atPly) {
    SetUpFen(fen, false);
    IterationDepth = 99;
    ply = atPly;
    followPv = false;
  }
  // Result of one search call and the number of calls it made.
  int16_t Search(int16_t depth, int16_t alpha, int16_t beta, EntryKind kind = EnterQuiet) {
    const uint64_t before = SearchCalls;
    const int16_t score = search(depth, alpha, beta, kind);
    calls = SearchCalls - before;
    return score;
  }
  int16_t MoveCount() {
    MoveList list;
    int16_t count = 0;
    int16_t kingMoves = 0;
    GenerateMoves(list, count, kingMoves);
    return count;
  }
  int16_t FlightSquares() {
    MoveList list;
    int16_t count = 0;
    int16_t kingMoves = 0;
    GenerateMoves(list, count, kingMoves);
    return kingMoves;
  }
  uint64_t calls = 0;
};

// Black is mated by the rook on a8; every move it has is illegal.
constexpr const char* backRankMate = "R5k1/5ppp/8/7n/8/8/8/6K1 b - - 0 1";

TEST_F(NodeTest, FullcheckWithOnlyIllegalMovesIsMatedAndTheRootSeesMateInOne) {
  SetUpNode(backRankMate, 1);
  ASSERT_EQ(MoveCount(), 9);
  EXPECT_EQ(Search(6, -Wide, Wide), -7999);

  SetUpFen("6k1/5ppp/8/7n/8/8/8/R5K1 w - - 0 1");
  IterationDepth = int16_t(SelectiveDepth + 2);
  ply = 0;
  followPv = true;
  EXPECT_EQ(search(IterationDepth, -Wide, Wide, EnterQuiet), 7999);
  EXPECT_EQ(Text(RootMoves[RootOrder[0]]), "a1a8");
  EXPECT_EQ(RootScore, 7999);
  EXPECT_EQ(MainLineText(), "a1a8");
}

TEST_F(NodeTest, RepetitionScoresZeroBeforeTheMateTest) {
  // Knights to and fro: (f3, 0) (f6, g8) (g1, f3) (g8, f6) (f3, g1).
  const HistoryEntry path[] = {{46, 0}, {76, 97}, {27, 46}, {97, 76}, {46, 27}};
  SetUpNode(backRankMate, 5);
  for (int p = 0; p < 5; ++p) HistoryAt(p) = path[p];
  EXPECT_EQ(Search(6, -Wide, Wide), 0);
  HistoryAt(4).origin = 0;
  EXPECT_EQ(Search(6, -Wide, Wide), 5 - 8000);
}

// White's bishop on e2 is pinned; the black pawn that just arrived on d3 can
// be taken only illegally. Every child is a single horizon node.
constexpr const char* pinnedRecapture = "k3r3/8/8/8/8/3p4/4B3/4K3 w - - 0 1";

TEST_F(NodeTest, EveryMoveIsSearchedOnceWhateverTheMainLineAndKillers) {
  const Move mainMove = MoveOf("e1f1");
  struct KillerCase {
    const char* what;
    Move slot0;
    Move slot1;
  };
  const KillerCase cases[] = {
      {"no killers", {}, {}},
      {"killer equal to the main-line move", mainMove, {}},
      {"main-line move in the second slot", MoveOf("e1d2"), mainMove},
      {"killer that is the illegal recapture", MoveOf("e2d3"), {}},
      {"killer absent from the list", MoveOf("a1a2"), MoveOf("h7h8")},
  };
  SelectiveDepth = 0;
  for (const KillerCase& test : cases) {
    SetUpNode(pinnedRecapture, 1);
    lastTarget[Black] = SquareFromText('d', '3');
    const int16_t count = MoveCount();
    mainline[1] = mainMove;
    followPv = true;
    killers[1][0] = test.slot0;
    killers[1][1] = test.slot1;
    Search(1, -Wide, Wide);
    EXPECT_EQ(calls, uint64_t(1 + count)) << test.what;
  }
}

TEST_F(NodeTest, KillerUpdateComparesFromAndToOnly) {
  SetUpNode(pinnedRecapture, 3);
  const Move first = MoveOf("e1f1");
  const Move second = MoveOf("e1d1");
  killers[3][0] = first;
  killers[3][1] = second;
  UpdateKillers(0, Move{first.from, first.to, PromoteQueen, 0});
  EXPECT_EQ(killers[3][0].type, Normal);
  EXPECT_EQ(killers[3][1].to, second.to);
  const Move third = MoveOf("e1d2");
  UpdateKillers(0, third);
  EXPECT_EQ(killers[3][0].to, third.to);
  EXPECT_EQ(killers[3][1].to, first.to);
}

TEST_F(NodeTest, QuiesceStandsPatAndTakesOnlyRecapturesAndPromotions) {
  // White's rook can take the queen on d5; material for White is -400.
  const char* fen = "k7/8/8/3q4/8/8/8/K2R4 w - - 0 1";
  SetUpNode(fen, 1);
  EXPECT_EQ(Search(0, -Wide, Wide), -400) << "the queen did not make the last move";
  EXPECT_EQ(calls, 1u);

  SetUpNode(fen, 1);
  lastTarget[Black] = SquareFromText('d', '5');
  EXPECT_EQ(Search(0, -Wide, Wide), 500) << "the queen made the last move";
  EXPECT_EQ(calls, 2u);

  SetUpNode(fen, 1);
  lastTarget[Black] = SquareFromText('d', '5');
  EXPECT_EQ(Search(0, -Wide, -400), -400) << "stand-pat at beta";
  EXPECT_EQ(calls, 1u);

  SetUpNode("7k/P7/8/8/8/8/8/K7 w - - 0 1", 1);
  EXPECT_EQ(Search(0, -Wide, Wide), 900) << "queen promotion";

  SetUpNode("k7/8/8/8/8/8/8/K2q4 b - - 0 1", 1);
  EXPECT_EQ(Search(0, -Wide, -Wide + 1), 32767) << "the king can be taken";
}

TEST_F(NodeTest, SelectcheckAnswersAKingInANetAtFullDepth) {
  struct PolicyCase {
    const char* what;
    const char* fen;
    const char* checker;
    int16_t flightSquares;
    bool fullDepth;
  };
  const PolicyCase cases[] = {
      {"queen, 4 flight squares", "4k3/8/8/8/8/8/8/K3Q3 b - - 0 1", "e1", 4, true},
      {"knight, 1 flight square", "7k/5Npp/8/8/8/8/8/K7 b - - 0 1", "f7", 1, true},
      {"knight, 7 flight squares", "8/8/8/4k3/2N5/8/8/K7 b - - 0 1", "c4", 7, false},
      {"rook, 3 flight squares", "8/8/8/8/8/k7/8/R1K5 b - - 0 1", "a1", 3, true},
  };
  SelectiveDepth = 2;
  for (const PolicyCase& test : cases) {
    SetUpNode(test.fen, 1);
    lastTarget[White] = SquareFromText(test.checker[0], test.checker[1]);
    ASSERT_EQ(FlightSquares(), test.flightSquares) << test.what;
    // The first legal reply cuts off: only it is searched, one ply down at
    // full depth (a counted selective node) or at the horizon.
    NodeCount = 0;
    Search(1, -Wide, -Wide + 1);
    EXPECT_EQ(NodeCount, test.fullDepth ? 2 : 1) << test.what;
  }
}

// A search without a budget (level 9, chess-uci's go infinite) counts on past
// the 32-bit range instead of overflowing or stopping there.
TEST_F(NodeTest, TheNodeCountGoesOnPastThe32BitRange) {
  SelectiveDepth = 2;
  SetUpNode("4k3/8/8/8/8/8/8/K3Q3 b - - 0 1", 1);
  lastTarget[White] = SquareFromText('e', '1');
  NodeCount = INT32_MAX;
  Search(1, -Wide, -Wide + 1);
  EXPECT_EQ(NodeCount, int64_t(INT32_MAX) + 2);
}

TEST_F(NodeTest, SelectcheckSkipsQuietRepliesOnceAForcingReplyReachesTheStandPat) {
  // The knight on d6 checks; the rook takes it. The king has 3 flight squares.
  SelectiveDepth = 2;
  SetUpNode("3rk3/8/3N4/8/8/8/8/K7 b - - 0 1", 1);
  lastTarget[White] = SquareFromText('d', '6');
  EXPECT_EQ(Search(1, -Wide, Wide), 500);
  EXPECT_EQ(calls, 2u);
}

TEST_F(NodeTest, AProbeThatLeavesThreeFlightSquaresFails) {
  SelectiveDepth = 2;
  SetUpNode("8/8/8/8/8/2K5/8/k7 b - - 0 1", 1);
  ASSERT_EQ(FlightSquares(), 2);
  EXPECT_NE(Search(1, -Wide, Wide, EnterProbe), 32767);
  SetUpNode("8/8/8/8/8/8/8/k2K4 b - - 0 1", 1);
  ASSERT_EQ(FlightSquares(), 3);
  EXPECT_EQ(Search(1, -Wide, Wide, EnterProbe), 32767);
}

TEST_F(NodeTest, ANodeAtTheLastPlyReturnsItsStaticScoreWithoutMoving) {
  SetUpNode("k7/8/8/3q4/8/8/8/K2R4 w - - 0 1", LastPly);
  lastTarget[Black] = SquareFromText('d', '5');
  positional = 7;
  for (int16_t depth : {int16_t(0), int16_t(2), int16_t(6)}) {
    EXPECT_EQ(Search(depth, -Wide, Wide), -400 + 7) << "depth " << depth;
    EXPECT_EQ(calls, 1u);
    EXPECT_EQ(pvTable[LastPly][LastPly].from, 0);
  }
  SetUpNode("k7/8/8/8/8/8/8/K2q4 b - - 0 1", LastPly);
  EXPECT_EQ(Search(6, -Wide, Wide), 32767);
}

}  // namespace
}  // namespace searchtest
