// A fresh drive A: for every test: the current directory is an empty folder
// inside a private parent, the headless device is installed and the position
// is the start position with an empty record.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "board/position.h"
#include "control/program_state.h"
#include "control/record.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "screen/gamefile.h"
#include "screen/layout.h"
#include "screen/positionfile.h"
#include "support/chess_test_support.h"

namespace chess::testing {

using chess::testsupport::TrimmedCells;

using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The 241 bytes of a position file, built from the layout: kind and colour of
// squares 0 to 119, then the side byte.
inline Bytes PositionBytes(const std::array<SquareContent, BoardSize>& squares, uint8_t side) {
  Bytes bytes;
  for (const SquareContent& content : squares) {
    bytes.push_back(content.kind);
    bytes.push_back(content.colour);
  }
  bytes.push_back(side);
  return bytes;
}

// Border everywhere but on the playing squares, which are empty.
inline std::array<SquareContent, BoardSize> EmptySquares() {
  std::array<SquareContent, BoardSize> squares{};
  for (int square = 0; square < BoardSize; ++square) {
    squares[square] = IsPlayingSquare(square) ? SquareContent{0, 2} : SquareContent{7, 2};
  }
  return squares;
}

inline std::array<SquareContent, BoardSize> StartSquares() {
  auto squares = EmptySquares();
  constexpr uint8_t backRank[8] = {4, 2, 3, 5, 6, 3, 2, 4};
  for (int file = 0; file < 8; ++file) {
    squares[21 + file] = {backRank[file], 0};
    squares[31 + file] = {1, 0};
    squares[81 + file] = {1, 1};
    squares[91 + file] = {backRank[file], 1};
  }
  return squares;
}

// Everything about the game that a failed file operation must leave as it
// was: the position with its castling and en-passant state, the whole record
// and its indexes.
struct GameSnapshot {
  PositionSnapshot position;
  Bytes record;
  std::array<int16_t, 3> indexes;
  friend bool operator==(const GameSnapshot&, const GameSnapshot&) = default;
};

inline GameSnapshot GameState() {
  GameSnapshot state{TakeSnapshot(), {}, {RecordPos, RecordEnd, RecordStart}};
  for (const RecordEntry& entry : GameRecord) {
    std::array<uint8_t, RecordEntryBytes> bytes{};
    EncodeEntry(entry, bytes.data());
    state.record.insert(state.record.end(), bytes.begin(), bytes.end());
  }
  return state;
}

// A game in progress that no load can write: 1. e4 played, White's rights
// partly gone, leftovers in the record behind its end.
inline void PutGameInProgress() {
  board[35] = emptySquare;
  board[55] = {Pawn, White};
  sideToMove = Black;
  sideNotToMove = White;
  castlingRights = {2, 3};
  enPassantPawn = 55;
  lastTarget = {55, 0};
  GameRecord[0] = {{35, 55, DoubleStep, 0}, emptySquare, {3, 3}, 0};
  GameRecord[1] = {{85, 65, DoubleStep, 0}, emptySquare, {2, 3}, 55};
  RecordStart = 0;
  RecordPos = 1;
  RecordEnd = 2;
}

class ScratchFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "chess-files-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    drive_ = root_ / "a";
    std::filesystem::create_directory(drive_);
    std::filesystem::current_path(drive_);
    platform::headless::Use();
    ResetProgramState();
  }

  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(root_);
  }

  // Runs body with keys as the keyboard: the exit status when it ends the
  // program (0 when it waits for a key after the script), else -1.
  template <typename Body>
  int RunWithKeys(std::string_view keys, Body body) {
    platform::headless::PushKeys(keys);
    try {
      body();
    } catch (const platform::ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }

  // Nothing but drive A: itself in its parent folder.
  bool NothingOutsideDrive() const {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root_)) ++entries;
    return entries == 1;
  }

  std::vector<std::string> DriveFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string Row(int row) { return platform::headless::RowText(row); }

  // Loads name with load, which must refuse the file: message on the message
  // row with a beep, the game and the drive as they were. Run once to the
  // wait after the message, once with a key: the load answers Failed, the
  // row is cleared and the key is left for the next input.
  void ExpectRefusedLoad(LoadResult (*load)(), const std::string& name, const std::string& message) {
    SCOPED_TRACE(name + ": " + message);
    const GameSnapshot state = GameState();
    const std::vector<std::string> files = DriveFiles();
    platform::headless::Use();
    EXPECT_EQ(RunWithKeys(name + "\r", load), 0);
    EXPECT_EQ(TrimmedCells(2, MessageRow), message);
    EXPECT_EQ(platform::headless::BellCount(), 1);
    EXPECT_EQ(GameState(), state);

    platform::headless::Use();
    LoadResult result = LoadResult::Loaded;
    EXPECT_EQ(RunWithKeys(name + "\rq", [&] { result = load(); }), -1);
    EXPECT_EQ(result, LoadResult::Failed);
    EXPECT_EQ(TrimmedCells(2, MessageRow), "");
    EXPECT_EQ(platform::ReadKey(), 'q');
    EXPECT_EQ(GameState(), state);
    EXPECT_EQ(DriveFiles(), files);
    EXPECT_TRUE(NothingOutsideDrive());
  }

  std::filesystem::path previous_;
  std::filesystem::path root_;
  std::filesystem::path drive_;
};

}  // namespace chess::testing
