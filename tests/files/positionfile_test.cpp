#include "screen/positionfile.h"
#include "platform/dos/dosfile.h"
#include "scratch_folder.h"
#include "screen/checkposition.h"

namespace chess::testing {
namespace {

using PositionFile = ScratchFolder;

TEST_F(PositionFile, StartPositionRoundTrip) {
  ASSERT_EQ(RunWithKeys("start\r", [] { SavePosition(); }), -1);
  EXPECT_EQ(ReadBytes("start.pos"), PositionBytes(StartSquares(), 0));

  // Every global the load must set gets a wrong value first, so that nothing checked below can be
  // left over from the start position.
  ClearBoard();
  castlingRights = {0, 0};
  material = 77;
  enPassantPawn = 35;
  lastTarget = {44, 55};
  RecordPos = RecordEnd = 7;
  RecordStart = 1;
  // The file was saved as "start", so this also shows that the case of the typed name does not
  // matter.
  ASSERT_EQ(RunWithKeys("START\r", [] { LoadPosition(); }), -1);
  EXPECT_EQ(PositionBytes(board, sideToMove), PositionBytes(StartSquares(), 0));
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{3, 3}));
  EXPECT_EQ(sideNotToMove, Black);
  EXPECT_EQ(material, 0);
  EXPECT_EQ(enPassantPawn, 0);
  EXPECT_EQ(lastTarget, (std::array<int16_t, 2>{0, 0}));
  // Squares count 21 + file + 10 * rank, both from 0, so e1 is 25 and e8 is 95.
  EXPECT_EQ(kingSquare, (std::array<int16_t, 2>{25, 95}));
  EXPECT_EQ(RecordPos, 0);
  EXPECT_EQ(RecordEnd, 0);
  EXPECT_EQ(RecordStart, 0);
}

TEST_F(PositionFile, BlackToMoveStartsTheRecordAtOne) {
  auto squares = EmptySquares();
  squares[25] = {6, 0};  // Ke1, Ra1, Rh1 moved: rights come from placement
  squares[21] = {4, 0};
  squares[95] = {6, 1};
  squares[98] = {4, 1};
  squares[82] = {1, 1};
  squares[53] = {5, 0};
  WriteBytes("black.pos", PositionBytes(squares, 1));
  // With Black to move, slot 0 stands for White's missing move, so a stale move there has to be
  // cleared by the load.
  GameRecord[0].move = {35, 55, 2, 0};
  ASSERT_EQ(RunWithKeys("black\r", [] { LoadPosition(); }), -1);
  EXPECT_EQ(sideToMove, Black);
  EXPECT_EQ(sideNotToMove, White);
  EXPECT_EQ(GameRecord[0].move.from, 0);
  EXPECT_EQ(RecordPos, 1);
  EXPECT_EQ(RecordEnd, 1);
  EXPECT_EQ(RecordStart, 1);
  // Bit 1 needs the rook on the h-file and bit 2 the one on the a-file: White has only a1 (2),
  // Black only h8 (1).
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{2, 1}));
  // White: queen 900 + rook 500; Black: rook 500 + pawn 100; Black's view.
  EXPECT_EQ(material, -800);
  EXPECT_EQ(kingSquare, (std::array<int16_t, 2>{25, 95}));
}

// Every file that is not a position of the program's own is refused with
// the message, and the game in progress goes on as it was.
TEST_F(PositionFile, IllegalFilesAreRefused) {
  struct Case {
    const char* what;
    int square;
    SquareContent content;
    int side;
  };
  const Case cases[] = {
      {"unknown kind", 44, {8, 0}, 0},
      {"piece without colour", 44, {3, 2}, 0},
      {"empty square with colour 5", 44, {0, 5}, 0},
      {"empty square with colour 0", 44, {0, 0}, 0},
      {"empty square with colour 1", 45, {0, 1}, 0},
      {"border square emptied", 20, {0, 2}, 0},
      {"border square with a piece", 119, {6, 0}, 0},
      {"side byte 2", 44, {0, 2}, 2},
      {"side byte 255", 44, {0, 2}, 255},
      {"second white king", 44, {6, 0}, 0},
      {"no black king", 95, {0, 2}, 0},
      {"pawn on rank 1", 44, {0, 2}, -1},
      {"pawn on rank 8", 44, {0, 2}, -8},
      {"nine white pawns", 44, {1, 0}, 0},
  };
  PutGameInProgress();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto squares = StartSquares();
    squares[c.square] = c.content;
    if (c.side == -1) squares[22] = {1, 0};
    if (c.side == -8) squares[92] = {1, 1};
    WriteBytes("bad.pos", PositionBytes(squares, static_cast<uint8_t>(c.side < 0 ? 0 : c.side)));
    ExpectRefusedLoad(LoadPosition, "bad", "Illegale Stellung in loadpos!");
  }
}

// Files the file layer cannot read are refused with its message.
TEST_F(PositionFile, UnreadableFilesAreRefused) {
  const Bytes start = PositionBytes(StartSquares(), 0);
  WriteBytes("short.pos", Bytes(start.begin(), start.end() - 1));
  WriteBytes("empty.pos", {});
  PutGameInProgress();
  ExpectRefusedLoad(LoadPosition, "short", "RdBin : a:short.pos. Dos Error Code 30");
  ExpectRefusedLoad(LoadPosition, "empty", "RdBin : a:empty.pos. Dos Error Code 30");
  // Longer files load their first 241 bytes, as before.
  Bytes longer = start;
  longer.resize(1000, 0xEE);
  WriteBytes("long.pos", longer);
  EXPECT_EQ(RunWithKeys("long\r", LoadPosition), -1);
  EXPECT_EQ(PositionBytes(board, sideToMove), start);
}

// A side to move that could capture the other king makes the file illegal,
// like a wrong piece set, instead of stopping the legality filter later.
TEST_F(PositionFile, CapturableKingIsAnIllegalFile) {
  auto squares = EmptySquares();
  squares[25] = {6, 0};
  squares[35] = {4, 0};
  squares[95] = {6, 1};
  for (const uint8_t side : {White, Black}) {
    SCOPED_TRACE(static_cast<int>(side));
    platform::headless::Use();
    WriteBytes("check.pos", PositionBytes(squares, side));
    if (side == White) {
      ExpectRefusedLoad(LoadPosition, "check", "Illegale Stellung in loadpos!");
      continue;
    }
    EXPECT_EQ(RunWithKeys("check\r", LoadPosition), -1);  // the rook gives check, which is legal
    EXPECT_EQ(PositionBytes(board, sideToMove), PositionBytes(squares, side));
  }
}

TEST_F(PositionFile, CheckPositionOfTheStartPosition) {
  // Cleared so that the squares found below must come from CheckPosition's own scan of the board.
  kingSquare = {0, 0};
  EXPECT_EQ(CheckPosition(), 0);
  EXPECT_EQ(kingSquare, (std::array<int16_t, 2>{25, 95}));
  board[95] = emptySquare;
  EXPECT_EQ(CheckPosition(), std::nullopt);
}

// Until the new file is closed the old one is what stands on the drive.
TEST_F(PositionFile, UnclosedWriteLeavesTheTargetAlone) {
  const Bytes old(241, 0x5A);
  WriteBytes("keep.pos", old);
  const platform::FileHandle file = platform::CreateFile("a:keep.pos");
  // Shorter than the old 241 bytes, so a write over the start of the old file would leave a tail
  // and fail the comparison after the close.
  const Bytes half(100, 1);
  platform::WriteBlock(file, half.data(), half.size());
  EXPECT_EQ(ReadBytes("keep.pos"), old);
  platform::CloseFile(file);
  EXPECT_EQ(ReadBytes("keep.pos"), half);
  EXPECT_EQ(DriveFiles(), std::vector<std::string>{"keep.pos"});
}

}  // namespace
}  // namespace chess::testing
