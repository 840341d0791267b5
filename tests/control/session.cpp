/*
 * Drives the program from scripted keys on the headless device and lets tests put a position
 * straight on the board. Keys are queued before the program body runs, and the body runs until a
 * ProgramExit carries its status back. RunSession and RunSessionWithSearch start the whole
 * program, while RunCycles continues on the global position and record that SetPosition or earlier
 * cycles left.
 */
#include "session.h"

#include "control/computermove.h"
#include "control/mainloop.h"
#include "control/program_state.h"
#include "control/record.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/pictures.h"
#include "screen/text.h"
#include "search/searchtables.h"

namespace controltest {

using namespace chess;
namespace headless = chess::platform::headless;

// Every script ends with the break key, which ends the program wherever it
// waits: in a line, in a question or behind a message.
constexpr std::string_view scriptEnd = "\x03";

// Exit status of body, which runs until the program ends.
template <typename Body>
int StatusOf(Body body) {
  try {
    body();
  } catch (const platform::ProgramExit& exit) {
    return exit.status;
  }
  // -1 tells a body that returned by itself from one that ended through ProgramExit.
  return -1;
}

int RunSession(std::string_view keys) {
  headless::Use();
  headless::PushKeys(keys);
  headless::PushKeys(scriptEnd);
  return StatusOf(RunProgram);
}

int RunSessionWithSearch(std::string_view keys) {
  headless::Use();
  headless::PushKeys(keys);
  return StatusOf(RunProgram);
}

int RunCycles(std::string_view keys) {
  headless::PushKeys(keys);
  headless::PushKeys(scriptEnd);
  loop::RegenerateFlag = true;
  // Cleared so that the cycles keep the position on the board instead of beginning a new game.
  loop::NewGameFlag = false;
  return StatusOf(RunInputCycles);
}

bool BlankFrom(int column, int row) {
  return headless::RowText(row).find_first_not_of(' ', static_cast<std::size_t>(column - 1)) ==
         std::string::npos;
}

void SetPosition(std::string_view placement, uint8_t side, std::array<uint8_t, 2> rights, int16_t enPassant) {
  constexpr std::string_view letters = "pnbrqk";
  ClearBoard();
  int rank = 8;
  int file = 1;
  int balance = 0;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      const bool white = c >= 'A' && c <= 'Z';
      const char lower = white ? static_cast<char>(c - 'A' + 'a') : c;
      // The kinds are numbered in the order of letters, from 1: p gives 1 and k gives 6.
      const auto kind = static_cast<uint8_t>(letters.find(lower) + 1);
      const int16_t square = SquareOf(file, rank);
      board[square] = {kind, white ? White : Black};
      if (kind == King) kingSquare[white ? White : Black] = square;
      balance += white ? pieceValue[kind] : -pieceValue[kind];
      ++file;
    }
  }
  sideToMove = side;
  sideNotToMove = static_cast<uint8_t>(1 - side);
  material = static_cast<int16_t>(side == White ? balance : -balance);
  castlingRights = rights;
  enPassantPawn = enPassant;
  lastTarget = {0, 0};
  // The side doubles as the index: 0 for White, 1 for Black, which leaves entry 0 as a
  // placeholder.
  RecordStart = RecordPos = RecordEnd = side;
  GameRecord[0].move.from = 0;
  Continuing = false;
  mainline[0].from = 0;
  DrawBoard();
}

void ControlTest::SetUp() {
  headless::Use();
  ResetProgramState();
  LoadScreenData();
  // ResetProgramState sets play mode, so this has to follow it; otherwise the computer would
  // answer typed moves.
  loop::Mode = MonitorMode;
  DrawBoard();
}

}  // namespace controltest
