// The legality filter, the promotion question and the expected reply.
#include "control/legality.h"
#include "board/movegen.h"
#include "board/movelist.h"
#include "board/position.h"
#include "control/computermove.h"
#include "control/mainloop.h"
#include "control/moveentry.h"
#include "control/record.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "search/searchtables.h"
#include "session.h"

namespace controltest {
namespace {

using namespace chess;
namespace headless = chess::platform::headless;

class Legality : public ControlTest {};

// Fills RootMoves and RootCount from the generator alone, so a test can compare the state on both
// sides of checkmoves. The third result is not needed and is dropped.
void GenerateRootMoves() {
  int16_t kingMoves = 0;
  GenerateMoves(RootMoves, RootCount, kingMoves);
}

// Index in RootMoves of from-to with type, or -1.
int IndexOf(std::string_view text, uint8_t type) {
  // The type is compared too, because from and to alone do not single out a move: one pawn step to
  // the last rank stands for four promotions. The result indexes RootMoves, not RootOrder.
  const Move wanted = MoveOf(text, type);
  for (const int16_t i : AllMoves(RootMoves)) {
    const Move& m = RootMoves[i];
    if (m.from == wanted.from && m.to == wanted.to && m.type == type) return i;
  }
  return -1;
}

TEST_F(Legality, StartPositionKeepsAllTwentyMovesInQuietOrder) {
  GenerateRootMoves();
  const PositionSnapshot before = TakeSnapshot();
  checkmoves();
  EXPECT_EQ(RootCount, 20);
  // RootOrder holds indices into RootMoves. The quiet moves are expected from QuietStart
  // downwards, ending at QuietStart - 19.
  for (int n = 0; n < 20; ++n) EXPECT_EQ(RootOrder[n], QuietStart - n);
  EXPECT_EQ(TakeSnapshot(), before);
}

// The capturing pawn and the captured pawn leave the fifth rank together.
TEST_F(Legality, EnPassantIsTriedWithTheCapturedPawnRemoved) {
  struct Case {
    const char* placement;
    uint8_t tried;
  };
  // With the king on a5, b5xc6 clears both b5 and c5 and opens the rank to the rook on h5, so the
  // move must be marked 2. With the king on a1 the same capture is legal and stays 0.
  for (const Case& c : {Case{"4k3/8/8/KPp4r/8/8/8/8", 2}, Case{"4k3/8/8/1Pp4r/8/8/8/K7", 0}}) {
    SCOPED_TRACE(c.placement);
    SetPosition(c.placement, White, {0, 0}, Square("c5"));
    GenerateRootMoves();
    const PositionSnapshot before = TakeSnapshot();
    const int16_t generated = RootCount;
    checkmoves();
    EXPECT_EQ(TakeSnapshot(), before);
    const int index = IndexOf("b5c6", EnPassant);
    ASSERT_GE(index, 0);
    EXPECT_EQ(RootMoves[index].tried, c.tried);
    EXPECT_EQ(RootCount, generated - (c.tried == 2 ? 1 : 0));
  }
}

TEST_F(Legality, KingThatCanBeTakenEndsTheProgram) {
  SetPosition("4k3/8/8/8/8/8/8/4RK2", White);
  headless::PushKeys(" ");
  // -1 remains if Regenerate returns normally, which fails the test. The rook on e1 already
  // attacks the king on e8 with White to move, so a ProgramExit with status 1 is expected.
  int status = -1;
  try {
    Regenerate();
  } catch (const platform::ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Cells(2, 25, 21), "Fehler in checkmoves!");
}

TEST_F(Legality, PromotionAsksForThePiece) {
  SetPosition("k7/4P3/8/8/8/8/8/7K", White);
  RunCycles("e7e8\rD");
  EXPECT_EQ(Cells(2, 21, 26), "Verwandeln in? (D/T/L/S): ");
  EXPECT_EQ(board[Square("e7")], (SquareContent{Pawn, White}));

  struct Case {
    char key;
    uint8_t kind;
    const char* shown;
  };
  for (const Case& c : {Case{'t', Rook, "  1 e7eT ...."}, Case{'d', Queen, "  1 e7eD ...."},
                        Case{'l', Bishop, "  1 e7eL ...."}, Case{'s', Knight, "  1 e7eS ...."}}) {
    SCOPED_TRACE(c.key);
    SetPosition("k7/4P3/8/8/8/8/8/7K", White);
    RunCycles(std::string("e7e8\rDTx") + c.key);
    EXPECT_EQ(board[Square("e8")], (SquareContent{c.kind, White}));
    EXPECT_EQ(Cells(58, 13, 13), c.shown);
    // Black is now to move and material is counted from that side, so a new white queen gives
    // -900.
    EXPECT_EQ(material, -(pieceValue[c.kind]));
  }
}

// The human's move continues the search's main line only when it is the
// expected reply in from, to and type.
TEST_F(Legality, ExpectedReplyIsComparedWithItsType) {
  struct Case {
    const char* expected;
    uint8_t expectedType;
    bool continuingBefore;
    char promotionKey;
    bool matches;
  };
  for (const Case& c :
       {Case{"e7e8", PromoteQueen, false, 'd', true}, Case{"e7e8", PromoteQueen, false, 't', false},
        Case{"e7e8", PromoteKnight, false, 'd', false}, Case{"h1g1", Normal, true, 'd', false},
        Case{"h1g1", Normal, false, 'd', false}}) {
    SCOPED_TRACE(std::string(c.expected) + c.promotionKey);
    SetPosition("k7/4P3/8/8/8/8/8/7K", White);
    // Entry 0 is the expected reply, entry 1 the answer planned for it, and from 0 in entry 2 ends
    // the line. A match shifts the line down by one, so a8b7 lands in entry 0.
    mainline[0] = MoveOf(c.expected, c.expectedType);
    mainline[1] = MoveOf("a8b7");
    mainline[2].from = 0;
    Continuing = c.continuingBefore;
    RunCycles(std::string("e7e8\r") + c.promotionKey);
    if (c.matches) {
      EXPECT_TRUE(Continuing);
      EXPECT_EQ(mainline[0].from, Square("a8"));
      EXPECT_EQ(mainline[0].to, Square("b7"));
    } else {
      // A miss empties the line but does not touch Continuing: the h1g1 case that starts with true
      // must still see true.
      EXPECT_EQ(Continuing, c.continuingBefore);
      EXPECT_EQ(mainline[0].from, 0);
    }
  }
}

}  // namespace
}  // namespace controltest
