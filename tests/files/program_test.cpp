#include <filesystem>

#include "control/mainloop.h"
#include "scratch_folder.h"

namespace chess::testing {
namespace {

// The whole program on the headless device, with its picture files on the
// drive; every script ends with the command "x".
class Program : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    for (const char* name : {"pset.dat", "logo.dat"}) {
      std::filesystem::copy_file(std::filesystem::path(CHESS_BIN_DIR) / name, drive_ / name);
    }
  }

  int Run(const std::string& keys) {
    platform::headless::Use();
    return RunWithKeys(keys + "x\r", [] { RunProgram(); });
  }
};

constexpr const char* whiteFirst = "e2e4\re7e5\rg1f3\rb8c6\rf1c4\rf8c5\rd2d3\rg8f6\rb1c3\rd7d6\r";
constexpr const char* blackFirst = "e7e5\re2e4\rb8c6\rg1f3\rf8c5\rf1c4\rg8f6\rd2d3\rd7d6\rb1c3\r";

TEST_F(Program, SavedGameLoadsAtItsStartAndReplays) {
  ASSERT_EQ(Run(std::string("m\r") + whiteFirst), 0);
  const Bytes played = PositionBytes(board, sideToMove);

  ASSERT_EQ(Run(std::string("m\r") + whiteFirst + "h\rgame\r"), 0);
  EXPECT_EQ(ReadBytes("game.gam").size(), 2655u);
  EXPECT_EQ(PositionBytes(board, sideToMove), PositionBytes(StartSquares(), 0));

  ASSERT_EQ(Run("f\rgame\r"), 0);
  EXPECT_EQ(PositionBytes(board, sideToMove), PositionBytes(StartSquares(), 0));
  EXPECT_EQ(RecordStart, 0);
  EXPECT_EQ(RecordPos, 0);
  EXPECT_EQ(RecordEnd, 10);
  EXPECT_EQ(castlingRights, (std::array<uint8_t, 2>{3, 3}));

  ASSERT_EQ(Run("f\rgame\re\r"), 0);
  EXPECT_EQ(PositionBytes(board, sideToMove), played);
  EXPECT_EQ(RecordPos, 10);
  EXPECT_EQ(TrimmedCells(58, 13), "  5 b1c3 d7d6");
}

TEST_F(Program, GameBegunByBlack) {
  ASSERT_EQ(Run(std::string("b\re\rs\rm\r") + blackFirst), 0);
  const Bytes played = PositionBytes(board, sideToMove);

  ASSERT_EQ(Run(std::string("b\re\rs\rm\r") + blackFirst + "h\rblack\rn\rf\rblack\r"), 0);
  EXPECT_EQ(sideToMove, Black);
  EXPECT_EQ(RecordStart, 1);
  EXPECT_EQ(RecordPos, 1);
  EXPECT_EQ(RecordEnd, 11);

  ASSERT_EQ(Run("f\rblack\re\r"), 0);
  EXPECT_EQ(PositionBytes(board, sideToMove), played);
}

// White's missing first move reads "...." after Black's first move.
TEST_F(Program, PositionWithBlackToMove) {
  ASSERT_EQ(Run("b\re\rs\rp\rblk\r"), 0);
  EXPECT_EQ(ReadBytes("blk.pos"), PositionBytes(StartSquares(), 1));

  ASSERT_EQ(Run("l\rblk\rm\re7e5\r"), 0);
  EXPECT_EQ(RecordStart, 1);
  EXPECT_EQ(RecordEnd, 2);
  EXPECT_EQ(TrimmedCells(58, 13), "  1 .... e7e5");
}

// A file that breaks the format ends the program after the message; the
// files on the drive stay as they were.
TEST_F(Program, BrokenFileEndsTheProgram) {
  Bytes bytes = PositionBytes(StartSquares(), 0);
  bytes[2 * 55] = 12;
  WriteBytes("bad.pos", bytes);
  platform::headless::Use();
  EXPECT_EQ(RunWithKeys("l\rbad\r ", [] { RunProgram(); }), 1);
  EXPECT_EQ(TrimmedCells(1, 26), "Illegale Stellung in loadpos!");
  EXPECT_EQ(ReadBytes("bad.pos"), bytes);
  EXPECT_EQ(DriveFiles(), (std::vector<std::string>{"bad.pos", "logo.dat", "pset.dat"}));
}

// A save that the system refuses shows its message and the game goes on: the
// key after the message (here Backspace) starts the next input line.
TEST_F(Program, FailedSaveKeepsTheGame) {
  std::filesystem::create_directory("dir.pos");
  ASSERT_EQ(Run(std::string("m\r") + whiteFirst), 0);
  const Bytes played = PositionBytes(board, sideToMove);

  ASSERT_EQ(Run(std::string("m\r") + whiteFirst + "p\rdir\r\bv\r"), 0);
  EXPECT_EQ(PositionBytes(board, sideToMove), played);
  EXPECT_EQ(RecordPos, 10);
  EXPECT_EQ(RecordEnd, 10);
  EXPECT_EQ(TrimmedCells(2, 25), "");
  ASSERT_EQ(Run(std::string("m\r") + whiteFirst + "p\rdir\r\bh\rgame\r"), 0);
  EXPECT_EQ(ReadBytes("game.gam").size(), 2655u);
  EXPECT_TRUE(std::filesystem::is_empty("dir.pos"));
}

}  // namespace
}  // namespace chess::testing
