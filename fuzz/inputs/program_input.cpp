#include <array>
#include <cstdio>
#include <string_view>

#include "chess_inputs.h"
#include "chess_state.h"
#include "control/computermove.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "platform/headless/headless.h"
#include "scratch_drive.h"
#include "screen/gamefile.h"
#include "screen/positionfile.h"

namespace chess::fuzz {

namespace {

// Tokens beyond this are ignored: a script stays short enough for a fast run.
constexpr int MaxTokens = 256;

// Every script starts by setting level 1: the program starts at level 9.
constexpr std::string_view ScriptStart = "s\r1\r";

constexpr std::string_view Commands = "nmwzvaehfbpl";
constexpr std::array<std::string_view, 5> FileNames = {"s", "b", "g", "t", "zz"};
constexpr std::array<std::string_view, 5> Answers = {"e", "a", "l", "w", "s"};

// The files on the drive at the start of every run: the start position with
// White and with Black to move, and a game of four moves.
struct Fixtures {
  std::string white;
  std::string black;
  std::string game;
};

std::string ReadBack(const char* name) {
  std::array<char, GameFileSize> buffer{};
  std::FILE* file = std::fopen(name, "rb");
  if (file == nullptr) return {};
  const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file);
  std::fclose(file);
  return std::string(buffer.data(), read);
}

// Saves the fixtures with the program's own operations, once.
const Fixtures& MakeFixtures() {
  static const Fixtures fixtures = [] {
    Fixtures made;
    ClearDrive();
    ResetChessState();
    platform::headless::PushKeys("s\r");
    ExitStatusOf(SavePosition);
    made.white = ReadBack("s.pos");
    sideToMove = Black;
    sideNotToMove = White;
    platform::headless::PushKeys("b\r");
    ExitStatusOf(SavePosition);
    made.black = ReadBack("b.pos");
    ResetChessState();
    constexpr std::array<Move, 4> moves = {
        {{35, 55, DoubleStep, 0}, {85, 65, DoubleStep, 0}, {27, 46, Normal, 0}, {92, 73, Normal, 0}}};
    for (const Move& move : moves) PlayMove(move);
    RecordEnd = RecordPos;
    while (RecordPos > RecordStart) TakeBackMove();
    platform::headless::PushKeys("g\r");
    ExitStatusOf(SaveGame);
    made.game = ReadBack("g.gam");
    ClearDrive();
    return made;
  }();
  return fixtures;
}

char RawKey(uint8_t byte) {
  // Digits 3 to 9 could answer the level question and "q" could start the
  // selective-depth command; both are kept to their tokens.
  if (byte == 'q' || (byte >= '3' && byte <= '9')) byte = static_cast<uint8_t>(byte | 0x80);
  return static_cast<char>(byte);
}

std::string SquareText(uint8_t byte) {
  return {static_cast<char>('a' + byte % 8), static_cast<char>('1' + byte / 8 % 8)};
}

}  // namespace

// Each token starts with a byte whose low four bits choose its kind; the
// bytes after it choose within the kind. A missing byte counts as 0.
std::string ProgramScript(const uint8_t* data, std::size_t size) {
  std::string script(ScriptStart);
  std::size_t at = 0;
  const auto next = [&]() -> uint8_t { return at < size ? data[at++] : 0; };
  for (int tokens = 0; tokens < MaxTokens && at < size; ++tokens) {
    const uint8_t kind = next() % 16;
    if (kind < 4) {
      script += SquareText(next());
      script += SquareText(next());
      script += '\r';
    } else if (kind < 7) {
      script += Commands[next() % Commands.size()];
      script += '\r';
    } else if (kind == 7) {
      script += "s\r";
      script += static_cast<char>('1' + next() % 2);
      script += '\r';
    } else if (kind == 8) {
      const uint8_t byte = next();
      // Selective depth 0 is not chosen: its budget counts other nodes, and
      // its computer moves are covered by the search tests and bench/budget.
      script += 'q';
      script += "1234"[byte % 4];
      if (byte & 8) script += " 1";
      script += '\r';
    } else if (kind == 9) {
      script += '\x1B';
    } else if (kind == 10) {
      const uint8_t piece = next();
      script += "ws-"[piece % 3];
      script += "bsltdk-"[piece / 3 % 7];
      script += SquareText(next());
      script += '\r';
    } else if (kind == 11) {
      script += FileNames[next() % FileNames.size()];
      script += '\r';
    } else if (kind == 12) {
      script += "jn"[next() % 2];
    } else if (kind == 13) {
      script += Answers[next() % Answers.size()];
      script += '\r';
    } else if (kind == 14) {
      script += RawKey(next());
    } else {
      const uint8_t byte = next();
      if (byte % 3 == 0) script += '\r';
      if (byte % 3 == 1) script += '\b';
      if (byte % 3 == 2) {
        script += '\0';
        script += RawKey(next());
      }
    }
  }
  return script;
}

std::string RunProgramInput(const uint8_t* data, std::size_t size) {
  EnterScratchDrive();
  const Fixtures& fixtures = MakeFixtures();
  ClearDrive();
  WriteDriveFile("s.pos", fixtures.white);
  WriteDriveFile("b.pos", fixtures.black);
  WriteDriveFile("g.gam", fixtures.game);
  ResetChessState();
  HardLimitFactor = HarnessHardLimitFactor;
  Level = 9;
  platform::headless::PushKeys(ProgramScript(data, size));
  ExitStatusOf(RunProgram);
  if (std::string files = CheckDriveFiles(); !files.empty()) return files;
  return CheckBoardFrame();
}

}  // namespace chess::fuzz
