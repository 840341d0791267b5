#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "control/computermove.h"
#include "control/mainloop.h"
#include "control/settings.h"
#include "platform/screen_memory.h"
#include "scratch_folder.h"
#include "screen/gamefile.h"
#include "screen/layout.h"
#include "search/searchtables.h"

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

// The screen as pixels and text cells (the colour of a blank is not seen).
Bytes Screen() {
  Bytes screen(platform::frameBuffer.begin(), platform::frameBuffer.end());
  for (const platform::TextCell& cell : platform::textGrid) {
    screen.push_back(cell.character);
    screen.push_back(cell.character == ' ' ? 0 : cell.colour);
  }
  return screen;
}

// What the next computer move starts from besides the game: the settings,
// the mode and what the search keeps between moves.
Bytes SearchState() {
  Bytes state;
  auto put = [&state](int32_t value) {
    for (int shift = 0; shift < 32; shift += 8) state.push_back(static_cast<uint8_t>(value >> shift));
  };
  auto putMove = [&put](const Move& move) {
    put(move.from);
    put(move.to);
    put(move.type);
    put(move.tried);
  };
  for (const int32_t value : {int32_t{Level}, int32_t{SelectiveDepth}, int32_t{QuietLimit}, NodeLimit,
                              static_cast<int32_t>(loop::Mode), int32_t{Continuing}, int32_t{LastScore}})
    put(value);
  for (const Move& move : mainline) putMove(move);
  for (const auto& ply : killers) {
    for (const Move& move : ply) putMove(move);
  }
  return state;
}

struct Moment {
  GameSnapshot game = GameState();
  Bytes search = SearchState();
  Bytes screen = Screen();
};

// Bad files loaded in the middle of a game played against the computer at
// level 1: each is refused, and the game goes on as if the command had not
// been given.
class BadFile : public Program {
 protected:
  // The program to the prompt after the computer's answer to 1. e4, then the
  // input cycles with keys; each part ends where the program waits for a key
  // past the script. No key stands behind a move: the search would read it.
  void Play(const std::string& keys) {
    platform::headless::Use();
    ResetProgramState();
    ASSERT_EQ(RunWithKeys("s\r1\re2e4\r", [] { RunProgram(); }), 0);
    Continue(keys);
  }
  void Continue(const std::string& keys) {
    if (keys.empty()) return;
    loop::RegenerateFlag = true;
    ASSERT_EQ(RunWithKeys(keys, [] { RunInputCycles(); }), 0);
  }
};

struct BadFileCase {
  const char* what;
  const char* name;     // as typed, and the file's name on the drive
  char command;         // l or f
  Bytes bytes;          // the file's contents, unless special says otherwise
  const char* special;  // "folder", "fifo" or nullptr
  const char* message;  // on the message row; "Datei nicht vorhanden!" asks again
};

Bytes PositionWith(int square, SquareContent content) {
  auto squares = StartSquares();
  squares[square] = content;
  return PositionBytes(squares, 0);
}

Bytes RandomBytes(std::size_t size, unsigned seed) {
  Bytes bytes(size);
  for (uint8_t& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  return bytes;
}

// The game file of 1. e5: the start position and one entry that is no move.
Bytes IllegalMoveGame() {
  Bytes bytes = PositionBytes(StartSquares(), 0);
  bytes.resize(GameFileSize, 0);
  EncodeEntry({{35, 65, Normal, 0}, emptySquare, {3, 3}, 0}, bytes.data() + RecordOffset);
  PutInt16(bytes.data() + RecordEndOffset, 1);
  return bytes;
}

std::vector<BadFileCase> BadFileCases() {
  const Bytes start = PositionBytes(StartSquares(), 0);
  return {
      {"short", "short.pos", 'l', Bytes(start.begin(), start.end() - 1), nullptr,
       "RdBin : a:short.pos. Dos Error Code 30"},
      {"empty", "empty.gam", 'f', {}, nullptr, "RdBin : a:empty.gam. Dos Error Code 30"},
      {"random position", "random.pos", 'l', RandomBytes(PositionFileSize, 1), nullptr,
       "Illegale Stellung in loadpos!"},
      {"random game", "random.gam", 'f', RandomBytes(GameFileSize, 2), nullptr,
       "Illegale Stellung in loadgame!"},
      {"no king", "noking.pos", 'l', PositionWith(95, emptySquare), nullptr, "Illegale Stellung in loadpos!"},
      {"nine pawns", "pawns.pos", 'l', PositionWith(44, {Pawn, White}), nullptr,
       "Illegale Stellung in loadpos!"},
      {"pawn on rank 1", "rank1.pos", 'l', PositionWith(22, {Pawn, White}), nullptr,
       "Illegale Stellung in loadpos!"},
      {"illegal move in the record", "move.gam", 'f', IllegalMoveGame(), nullptr,
       "Illegale Stellung in loadgame!"},
      {"a folder", "dir.pos", 'l', {}, "folder", "Datei nicht vorhanden!"},
      {"a FIFO", "fifo.gam", 'f', {}, "fifo", "Datei nicht vorhanden!"},
  };
}

TEST_F(BadFile, IsRefusedAndTheGameGoesOn) {
  // The game without the bad file: the prompt after 1. e4, then after 2. d4
  // and the computer's answer.
  Play("");
  const Moment before;
  Continue("d2d4\r");
  const Moment after;
  ASSERT_NE(after.game, before.game);

  for (const BadFileCase& c : BadFileCases()) {
    SCOPED_TRACE(c.what);
    const std::string stem = std::string(c.name).substr(0, std::string(c.name).find('.'));
    const std::string load = std::string(1, c.command) + "\r" + stem + "\r";
    std::filesystem::remove_all(c.name);
    if (c.special == nullptr) {
      WriteBytes(c.name, c.bytes);
    } else if (std::string_view(c.special) == "folder") {
      std::filesystem::create_directory(c.name);
    } else {
      ASSERT_EQ(mkfifo(c.name, 0644), 0);
    }
    const bool refusedByName = std::string_view(c.message) == "Datei nicht vorhanden!";

    // The message with a beep, until a key is waiting.
    Play(load);
    EXPECT_EQ(TrimmedCells(2, MessageRow), c.message);
    EXPECT_EQ(platform::headless::BellCount(), 2);  // the computer's move, then the message

    // A missing file is asked for again and an empty name cancels, which
    // forgets the search as ever; any other failure leaves everything as it
    // was, the screen too. The key after the message starts the next line.
    Play(load + (refusedByName ? "\r" : "\b"));
    EXPECT_EQ(GameState(), before.game);
    EXPECT_EQ(TrimmedCells(2, MessageRow), "");
    if (!refusedByName) {
      EXPECT_EQ(SearchState(), before.search);
      EXPECT_EQ(Screen(), before.screen);
    }

    // The next move, then the game saved and loaded again.
    Continue("d2d4\r");
    const GameSnapshot played = GameState();
    if (!refusedByName) {
      EXPECT_EQ(played, after.game);
      EXPECT_EQ(SearchState(), after.search);
      EXPECT_EQ(Screen(), after.screen);
    }
    Continue("h\rgame\r");
    Continue("f\rgame\re\r");
    EXPECT_EQ(GameState(), played);
    std::filesystem::remove("game.gam");
  }
  EXPECT_TRUE(NothingOutsideDrive());
}

// Root reads every file: the case of a file without read permission.
TEST_F(BadFile, UnreadableFileIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file; the terminal check runs this case as nobody";
  WriteBytes("locked.pos", PositionBytes(StartSquares(), 0));
  chmod("locked.pos", 0);
  Play("");
  const Moment before;
  Play("l\rlocked\r");
  EXPECT_EQ(TrimmedCells(2, MessageRow), "Open : a:locked.pos. Dos Error Code 5");
  Play("l\rlocked\r\b");
  EXPECT_EQ(GameState(), before.game);
  EXPECT_EQ(SearchState(), before.search);
  EXPECT_EQ(Screen(), before.screen);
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
