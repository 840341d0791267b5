// Take-back and replay of every kind of move restore the exact position and
// redraw every square they change.
#include <vector>

#include "board/position.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "platform/headless/headless.h"
#include "screen/pictures.h"
#include "session.h"

namespace controltest {
namespace {

using namespace chess;
namespace headless = chess::platform::headless;

// Pixels of the board with its frame.
std::vector<uint8_t> BoardPixels() {
  std::vector<uint8_t> pixels;
  for (int y = 5; y <= 294; ++y) {
    for (int x = 5; x <= 390; ++x) pixels.push_back(headless::Pixel(x, y));
  }
  return pixels;
}

// Whether what is drawn is what a fresh drawing of the board shows.
bool DrawnAsBoard() {
  // The pixels are read first because DrawBoard overwrites them. The call leaves a fresh drawing
  // behind, so a square left stale by one move cannot show up again in the next check.
  const std::vector<uint8_t> drawn = BoardPixels();
  DrawBoard();
  return drawn == BoardPixels();
}

// A position, one move in it and the board expected afterwards. The two placements hold only
// pieces; rights and the en-passant pawn are given for the start alone.
struct MoveCase {
  const char* name;
  const char* placement;
  uint8_t side;
  // Indexed by colour, White first. Value 1 is the right with the h-file rook and 2 the right with
  // the a-file rook, so {0, 2} lets only Black castle, and only long.
  std::array<uint8_t, 2> rights;
  // The square of the pawn that can be taken, not the square it passed over: d5 for the capture
  // e5d6.
  const char* enPassant;
  const char* move;
  uint8_t type;
  const char* placementAfter;
  int16_t materialAfter;  // from the view of the side then to move
};

// The promotions with capture take a home rook whose castling right is still held, so their
// take-back has a right to bring back as well as a piece. A material of -900 after a white
// promotion means that Black, now to move, is a queen behind.
constexpr MoveCase moveCases[] = {
    {"white short castling",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     White,
     {3, 3},
     "",
     "e1g1",
     CastleShort,
     "r3k2r/8/8/8/8/8/8/R4RK1",
     0},
    {"white long castling",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     White,
     {3, 3},
     "",
     "e1c1",
     CastleLong,
     "r3k2r/8/8/8/8/8/8/2KR3R",
     0},
    {"black short castling",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     Black,
     {3, 3},
     "",
     "e8g8",
     CastleShort,
     "r4rk1/8/8/8/8/8/8/R3K2R",
     0},
    {"black long castling",
     "r3k2r/8/8/8/8/8/8/R3K2R",
     Black,
     {3, 3},
     "",
     "e8c8",
     CastleLong,
     "2kr3r/8/8/8/8/8/8/R3K2R",
     0},
    {"white en passant",
     "4k3/8/8/3pP3/8/8/8/4K3",
     White,
     {0, 0},
     "d5",
     "e5d6",
     EnPassant,
     "4k3/8/3P4/8/8/8/8/4K3",
     -100},
    {"black en passant",
     "4k3/8/8/8/3pP3/8/8/4K3",
     Black,
     {0, 0},
     "e4",
     "d4e3",
     EnPassant,
     "4k3/8/8/8/8/4p3/8/4K3",
     -100},
    {"white queen",
     "4k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 0},
     "",
     "b7b8",
     PromoteQueen,
     "1Q2k3/8/8/8/8/8/8/4K3",
     -900},
    {"white knight",
     "4k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 0},
     "",
     "b7b8",
     PromoteKnight,
     "1N2k3/8/8/8/8/8/8/4K3",
     -300},
    {"white bishop",
     "4k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 0},
     "",
     "b7b8",
     PromoteBishop,
     "1B2k3/8/8/8/8/8/8/4K3",
     -315},
    {"white rook",
     "4k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 0},
     "",
     "b7b8",
     PromoteRook,
     "1R2k3/8/8/8/8/8/8/4K3",
     -500},
    {"white queen takes",
     "r3k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 2},
     "",
     "b7a8",
     PromoteQueen,
     "Q3k3/8/8/8/8/8/8/4K3",
     -900},
    {"white knight takes",
     "r3k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 2},
     "",
     "b7a8",
     PromoteKnight,
     "N3k3/8/8/8/8/8/8/4K3",
     -300},
    {"white bishop takes",
     "r3k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 2},
     "",
     "b7a8",
     PromoteBishop,
     "B3k3/8/8/8/8/8/8/4K3",
     -315},
    {"white rook takes",
     "r3k3/1P6/8/8/8/8/8/4K3",
     White,
     {0, 2},
     "",
     "b7a8",
     PromoteRook,
     "R3k3/8/8/8/8/8/8/4K3",
     -500},
    {"black queen",
     "4k3/8/8/8/8/8/6p1/4K3",
     Black,
     {0, 0},
     "",
     "g2g1",
     PromoteQueen,
     "4k3/8/8/8/8/8/8/4K1q1",
     -900},
    {"black knight",
     "4k3/8/8/8/8/8/6p1/4K3",
     Black,
     {0, 0},
     "",
     "g2g1",
     PromoteKnight,
     "4k3/8/8/8/8/8/8/4K1n1",
     -300},
    {"black bishop",
     "4k3/8/8/8/8/8/6p1/4K3",
     Black,
     {0, 0},
     "",
     "g2g1",
     PromoteBishop,
     "4k3/8/8/8/8/8/8/4K1b1",
     -315},
    {"black rook",
     "4k3/8/8/8/8/8/6p1/4K3",
     Black,
     {0, 0},
     "",
     "g2g1",
     PromoteRook,
     "4k3/8/8/8/8/8/8/4K1r1",
     -500},
    {"black queen takes",
     "4k3/8/8/8/8/8/6p1/4K2R",
     Black,
     {1, 0},
     "",
     "g2h1",
     PromoteQueen,
     "4k3/8/8/8/8/8/8/4K2q",
     -900},
    {"black knight takes",
     "4k3/8/8/8/8/8/6p1/4K2R",
     Black,
     {1, 0},
     "",
     "g2h1",
     PromoteKnight,
     "4k3/8/8/8/8/8/8/4K2n",
     -300},
    {"black bishop takes",
     "4k3/8/8/8/8/8/6p1/4K2R",
     Black,
     {1, 0},
     "",
     "g2h1",
     PromoteBishop,
     "4k3/8/8/8/8/8/8/4K2b",
     -315},
    {"black rook takes",
     "4k3/8/8/8/8/8/6p1/4K2R",
     Black,
     {1, 0},
     "",
     "g2h1",
     PromoteRook,
     "4k3/8/8/8/8/8/8/4K2r",
     -500},
    {"double step",
     "4k3/8/8/8/8/8/4P3/4K3",
     White,
     {0, 0},
     "",
     "e2e4",
     DoubleStep,
     "4k3/8/8/8/4P3/8/8/4K3",
     -100},
};

class Record : public ControlTest {};

TEST_F(Record, TakeBackAndReplayOfEveryMoveType) {
  for (const MoveCase& c : moveCases) {
    SCOPED_TRACE(c.name);
    const int16_t enPassant = c.enPassant[0] == '\0' ? 0 : Square(c.enPassant);
    // The target position is set up first, only to copy its board. The second SetPosition then
    // replaces position, record and drawing, so the two calls cannot change places.
    SetPosition(c.placementAfter, static_cast<uint8_t>(1 - c.side));
    const auto expectedBoard = board;
    SetPosition(c.placement, c.side, c.rights, enPassant);
    const PositionSnapshot before = TakeSnapshot();
    const int16_t start = RecordPos;

    PlayMove(MoveOf(c.move, c.type));
    EXPECT_EQ(board, expectedBoard);
    EXPECT_EQ(material, c.materialAfter);
    EXPECT_EQ(sideToMove, 1 - c.side);
    EXPECT_EQ(RecordPos, start + 1);
    // c.move + 2 skips the from square: e2e4 leaves e4, where the pawn now stands. Any other move
    // must clear the en-passant pawn.
    EXPECT_EQ(enPassantPawn, c.type == DoubleStep ? Square(c.move + 2) : 0);
    EXPECT_TRUE(DrawnAsBoard());
    const PositionSnapshot after = TakeSnapshot();
    // The entry must carry the rights and the en-passant pawn from before the move, because the
    // board after it no longer tells them.
    const RecordEntry entry = GameRecord[start];
    EXPECT_EQ(entry.castlingBefore, c.rights);
    EXPECT_EQ(entry.enPassantBefore, enPassant);

    TakeBackMove();
    EXPECT_EQ(TakeSnapshot(), before);
    EXPECT_EQ(RecordPos, start);
    EXPECT_TRUE(DrawnAsBoard());

    // The taken-back move stays in GameRecord at RecordPos, and the replay reads it from there.
    PlayMove(GameRecord[RecordPos].move);
    EXPECT_EQ(TakeSnapshot(), after);
    EXPECT_TRUE(DrawnAsBoard());
  }
}

TEST_F(Record, CastlingRightsFollowTheRookAndComeBackWithTheRecord) {
  SetPosition("r3k2r/8/8/8/8/8/8/R3K2R", White, {3, 3});
  // Both rooks go out and return, so the board ends as it began while one right of each side is
  // gone.
  for (const char* text : {"h1h2", "a8b8", "h2h1", "b8a8"}) PlayMove(MoveOf(text));
  EXPECT_EQ(castlingRights[White], 2);  // the h1 rook has moved
  EXPECT_EQ(castlingRights[Black], 1);  // the a8 rook has moved
  EXPECT_EQ(lastTarget[White], Square("h1"));
  EXPECT_EQ(lastTarget[Black], Square("a8"));
  TakeBackMove();
  EXPECT_EQ(lastTarget[White], Square("h1"));
  while (RecordPos > RecordStart) TakeBackMove();
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{3, 3}));
  EXPECT_EQ(lastTarget, (std::array<int16_t, 2>{0, 0}));
}

TEST_F(Record, CapturedHomeRookCostsTheRightAtTheOwnersTurn) {
  SetPosition("r3k2r/8/8/8/8/8/8/R3K2R", White, {3, 3});
  PlayMove(MoveOf("a1a8"));
  // Rights are settled for the side about to move. After a1a8 Black loses the a8 right at once,
  // but White keeps 3 although the a1 rook has left. h8h1 then brings White's turn, and both white
  // rights go together: 3 to 0.
  EXPECT_EQ(castlingRights[Black], 1);
  EXPECT_EQ(castlingRights[White], 3);
  PlayMove(MoveOf("h8h1"));
  EXPECT_EQ(castlingRights[White], 0);  // a1 rook gone and h1 rook taken
}

// A game that begins with Black to move: entry 0 is the empty placeholder.
TEST_F(Record, GameBegunWithBlackToMove) {
  SetPosition("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", Black, {3, 3});
  const PositionSnapshot start = TakeSnapshot();
  RunCycles("e7e5\r");
  EXPECT_EQ(Cells(58, 13, 13), "  1 .... e7e5");
  RunCycles("g1f3\rb8c6\rz\r");
  EXPECT_EQ(Cells(58, 13, 13), "  2 g1f3 ....");
  EXPECT_EQ(lastTarget[White], Square("f3"));
  RunCycles("a\r");
  // Going to the start moves RecordPos only. RecordEnd stays at 4, so entries 1 to 3, including
  // the b8c6 taken back before, are still there for e to replay.
  EXPECT_EQ(RecordPos, 1);
  EXPECT_EQ(RecordEnd, 4);
  EXPECT_EQ(TakeSnapshot(), start);
  EXPECT_TRUE(BlankFrom(58, 13));
  EXPECT_EQ(Cells(2, 20, 14), "SCHWARZ AM ZUG");
  RunCycles("e\r");
  EXPECT_EQ(RecordPos, 4);
  EXPECT_EQ(Cells(58, 13, 13), "  2 g1f3 b8c6");
}

// No entry 201 exists: a move there is refused and nothing changes.
TEST_F(Record, FullRecordRefusesTypedMove) {
  RecordPos = RecordEnd = RecordSize;
  const PositionSnapshot before = TakeSnapshot();
  RunCycles("e2e4\r");
  EXPECT_EQ(Cells(2, 25, 15), "Partie zu lang!");
  EXPECT_EQ(TakeSnapshot(), before);
  EXPECT_EQ(RecordPos, RecordSize);
  EXPECT_EQ(headless::BellCount(), 1);
  EXPECT_TRUE(DrawnAsBoard());

  // The key that dismisses the message starts the next line.
  RunCycles("e2e4\rx\r");
  // The x that dismisses the message becomes the exit command, so the second run ends with the
  // board still unchanged.
  EXPECT_EQ(TakeSnapshot(), before);
  EXPECT_TRUE(BlankFrom(1, 25));
}

TEST_F(Record, FullRecordRefusesTheComputersMove) {
  Level = 1;
  NodeLimit = 2500;
  loop::Mode = PlayMode;
  // Leaves one free entry. The typed e2e4 takes it, and the computer's reply is the move that no
  // longer fits.
  RecordPos = RecordEnd = RecordSize - 1;
  RunCycles("e2e4\r");
  EXPECT_EQ(RecordPos, RecordSize);
  EXPECT_EQ(sideToMove, Black);
  EXPECT_EQ(board[Square("e4")], (SquareContent{Pawn, White}));
  EXPECT_EQ(headless::BellCount(), 1);
  EXPECT_EQ(Cells(2, 25, 15), "Partie zu lang!");

  // In monitor mode w would hand the move to the computer and switch to play mode; with the record
  // full, neither may happen.
  loop::Mode = MonitorMode;
  RunCycles("w\r");
  EXPECT_EQ(Cells(2, 25, 15), "Partie zu lang!");
  EXPECT_EQ(loop::Mode, MonitorMode);
  EXPECT_EQ(sideToMove, Black);
  EXPECT_EQ(RecordPos, RecordSize);
}

}  // namespace
}  // namespace controltest
