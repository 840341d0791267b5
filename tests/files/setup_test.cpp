#include "screen/setup.h"
#include "scratch_folder.h"

namespace chess::testing {
namespace {

using PositionSetUp = ScratchFolder;

// The square commands: the script ends inside the set-up (status 0), so the
// board is looked at as the commands left it.
TEST_F(PositionSetUp, SquareCommands) {
  struct Case {
    const char* keys;
    int square;
    SquareContent expected;
  };
  const Case cases[] = {
      {"wkg1\r", 27, {King, White}},      {"wkg1\r--g1\r", 27, {Empty, NoColour}},
      {"Wkg1\r", 27, {Knight, White}},    {"wxg1\r", 27, {Knight, White}},
      {"wkg9\r", 27, {Knight, White}},    {"sdd4\r", 54, {Queen, Black}},
      {"w-e1\r", 25, {Empty, NoColour}},  {"-ke8\r", 95, {Empty, NoColour}},
      {"sbh3\rsbh\r", 48, {Pawn, Black}}, {"wlc4\rwlc4x\r", 53, {Bishop, White}},
      {"l\r", 25, {Empty, NoColour}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    platform::headless::Use();
    ClearBoard();
    SetStartPosition();
    EXPECT_EQ(RunWithKeys(c.keys, [] { SetUpPosition(); }), 0);
    EXPECT_EQ(board[c.square], c.expected);
  }
  EXPECT_EQ(TrimmedCells(2, 20), "STELLUNG AUFBAUEN");
  EXPECT_EQ(TrimmedCells(2, 21), "Eingabe:");
}

// "e" on an illegal piece set: a beep, the message until a key is waiting,
// then that key starts the next input line.
TEST_F(PositionSetUp, IllegalPieceSetsAreRefused) {
  const char* cases[] = {
      "l\rwke1\rwkd1\rske8\r",  // two white kings
      "l\rwke1\r",              // no black king
      "l\rwke1\rske8\rwba1\r",  // pawn on rank 1
      "l\rwke1\rske8\rsbh8\r",  // pawn on rank 8
      "sba6\r",                 // nine black pawns
  };
  for (const char* keys : cases) {
    SCOPED_TRACE(keys);
    platform::headless::Use();
    ClearBoard();
    SetStartPosition();
    const int bells = platform::headless::BellCount();
    EXPECT_EQ(RunWithKeys(std::string(keys) + "e\rx", [] { SetUpPosition(); }), 0);
    EXPECT_EQ(platform::headless::BellCount() - bells, 1);
    EXPECT_EQ(TrimmedCells(2, 21), "Eingabe: x");
    EXPECT_EQ(TrimmedCells(2, 25), "");
  }
}

TEST_F(PositionSetUp, SideToMoveThatCouldCaptureTheKing) {
  const std::string position = "l\rwke1\rwte2\rske8\re\r";
  const int bells = platform::headless::BellCount();
  EXPECT_EQ(RunWithKeys(position + "w\rq", [] { SetUpPosition(); }), 0);
  EXPECT_EQ(platform::headless::BellCount() - bells, 1);
  // The prompt is written over the side question; only the input is blanked.
  EXPECT_EQ(TrimmedCells(2, 21).substr(0, 13), "Eingabe: q   ");
  EXPECT_EQ(TrimmedCells(2, 25), "");
  EXPECT_EQ(sideToMove, White);

  platform::headless::Use();
  GameRecord[0].move.from = 35;
  EXPECT_EQ(RunWithKeys(position + "s\r", [] { SetUpPosition(); }), -1);
  EXPECT_EQ(sideToMove, Black);
  EXPECT_EQ(sideNotToMove, White);
  EXPECT_EQ(material, -500);
  EXPECT_EQ(GameRecord[0].move.from, 0);
  EXPECT_EQ(RecordStart, 1);
  EXPECT_EQ(RecordPos, 1);
  EXPECT_EQ(RecordEnd, 1);
}

TEST_F(PositionSetUp, FinishedPositionGetsRightsFromThePlacement) {
  enPassantPawn = 55;
  lastTarget = {55, 65};
  RecordPos = RecordEnd = 6;
  EXPECT_EQ(RunWithKeys("l\rwke1\rwth1\rske8\re\rx\rweiss\r", [] { SetUpPosition(); }), -1);
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{1, 0}));
  EXPECT_EQ(material, 500);
  EXPECT_EQ(sideToMove, White);
  EXPECT_EQ(kingSquare, (std::array<int16_t, 2>{25, 95}));
  EXPECT_EQ(enPassantPawn, 0);
  EXPECT_EQ(lastTarget, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(RecordPos, 0);
  EXPECT_EQ(RecordEnd, 0);
  EXPECT_EQ(RecordStart, 0);
}

TEST_F(PositionSetUp, DiagramFromTheSetUp) {
  EXPECT_EQ(RunWithKeys("a\rstart\re\rw\r", [] { SetUpPosition(); }), -1);
  EXPECT_EQ(ReadBytes("start.asc").size(), 80u);
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{3, 3}));
}

}  // namespace
}  // namespace chess::testing
