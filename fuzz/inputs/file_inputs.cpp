#include <array>
#include <string>
#include <string_view>

#include "board/makemove.h"
#include "board/movegen.h"
#include "board/movelist.h"
#include "chess_inputs.h"
#include "chess_state.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "platform/headless/headless.h"
#include "scratch_drive.h"
#include "screen/gamefile.h"
#include "screen/layout.h"
#include "screen/panel.h"
#include "screen/positionfile.h"
#include "support/position_checks.h"

namespace chess::fuzz {

namespace {

// More actions than this are ignored, so that one input stays fast.
constexpr std::size_t MaxActions = 24;

using testsupport::AfterTakeBack;
using testsupport::CheckMakeUnmake;

// Plays RootMoves[RootOrder[n]] (with the promotion piece the byte picks) as
// the human's move, and checks that taking it back and playing it again
// give the states before and after exactly.
std::string PlayLegalMove(uint8_t choice) {
  if (RootCount == 0 || RecordFull()) return {};
  Move move = RootMoves[RootOrder[(choice >> 2) % RootCount]];
  if (move.type == PromoteQueen) move.type = static_cast<uint8_t>(PromoteQueen + (choice >> 5) % 4);
  const PositionSnapshot before = TakeSnapshot();
  PlayMove(move);
  const PositionSnapshot after = TakeSnapshot();
  TakeBackMove();
  if (!(AfterTakeBack(TakeSnapshot()) == AfterTakeBack(before)))
    return "take-back did not restore the position";
  RestoreSnapshot(before);
  PlayMove(move);
  if (!(TakeSnapshot() == after)) return "playing a move again gave another position";
  RecordEnd = RecordPos;
  ShowLastMove(static_cast<int16_t>(RecordPos - 1));
  return {};
}

// One action of the trailing bytes: a legal move, or one of the record
// commands z, v, a, e of the main loop; then the regeneration of the loop.
std::string RunAction(uint8_t choice) {
  constexpr std::string_view commands = "zvae";
  std::string failure;
  if (choice % 8 < 4) {
    failure = PlayLegalMove(choice);
  } else {
    loop::RegenerateFlag = true;
    CarryOutCommand(commands[choice % 4]);
  }
  if (!failure.empty()) return failure;
  Regenerate();
  if (std::string frame = CheckBoardFrame(); !frame.empty()) return frame;
  return CheckMakeUnmake();
}

// Whether move is one of the legal moves of the position, found in a fresh
// list filtered by checkmoves; a rook or bishop promotion stands on the queen
// promotion's record, as move entry makes it.
bool IsLegalNow(const Move& move, std::string& failure) {
  int16_t kingMoveCount = 0;
  GenerateMoves(RootMoves, RootCount, kingMoveCount);
  if (RootCount == KingCaptureCount) {
    failure = "a replayed position lets the side to move capture the king";
    return false;
  }
  checkmoves();
  const bool promotedByEntry = move.type == PromoteRook || move.type == PromoteBishop;
  for (const int16_t i : AllMoves(RootMoves)) {
    const Move& listed = RootMoves[i];
    if (listed.tried != Untried || listed.from != move.from || listed.to != move.to) continue;
    if (listed.type == move.type || (promotedByEntry && listed.type == PromoteQueen)) return true;
  }
  failure = "the loaded record holds an illegal move at entry " + std::to_string(RecordPos);
  return false;
}

// Replays the loaded record from its start with PlayMove: every entry must be
// a legal move and be written again as it stands; taking it all back gives
// the start again.
std::string ReplayLoadedRecord() {
  const PositionSnapshot start = TakeSnapshot();
  std::string failure;
  while (RecordPos < RecordEnd) {
    const RecordEntry stored = GameRecord[RecordPos];
    if (!IsLegalNow(stored.move, failure)) return failure;
    PlayMove(stored.move);
    const RecordEntry& written = GameRecord[RecordPos - 1];
    if (!(written.captured == stored.captured) || written.castlingBefore != stored.castlingBefore ||
        written.enPassantBefore != stored.enPassantBefore) {
      return "replaying entry " + std::to_string(RecordPos - 1) + " wrote another entry";
    }
  }
  while (RecordPos > RecordStart) TakeBackMove();
  if (!(TakeSnapshot() == start)) return "taking the loaded record back did not give its start";
  return {};
}

// The loader accepts an empty square with a colour on purpose; the generator
// treats it partly as a piece, and making a move over it (castling) leaves a
// plain empty square behind. Such positions are left out of the checks.
bool HasColouredEmptySquare() {
  for (int square = 0; square < BoardSize; ++square) {
    if (IsPlayingSquare(square) && board[square].kind == Empty && board[square].colour != NoColour)
      return true;
  }
  return false;
}

// Writes the file, loads it with the dialog answered "x", regenerates and
// runs the actions. A file the loader refuses ends the input; it must leave
// the position and the record as they were.
// A loaded position never reaches the count check of checkmoves: the loaders
// refuse a side to move that could capture the other king.
template <typename Load>
std::string RunFileInput(const char* fileName, std::string_view file, std::string_view actions, Load load) {
  EnterScratchDrive();
  ResetChessState();
  WriteDriveFile(fileName, file);
  platform::headless::PushKeys("x\r ");
  std::string failure;
  ExitStatusOf([&] {
    const PositionSnapshot before = TakeSnapshot();
    const std::array<int16_t, 3> indexes = {RecordPos, RecordEnd, RecordStart};
    if (load() == LoadResult::Failed) {
      if (!(TakeSnapshot() == before) || indexes != std::array<int16_t, 3>{RecordPos, RecordEnd, RecordStart})
        failure = "a refused file changed the game";
      return;
    }
    if (HasColouredEmptySquare()) return;
    if (failure = ReplayLoadedRecord(); !failure.empty()) return;
    Regenerate();
    if (failure = CheckBoardFrame(); !failure.empty()) return;
    if (failure = CheckMakeUnmake(); !failure.empty()) return;
    for (std::size_t i = 0; i < actions.size() && i < MaxActions && failure.empty(); ++i) {
      failure = RunAction(static_cast<uint8_t>(actions[i]));
    }
  });
  if (failure.empty() &&
      platform::headless::RowText(MessageRow).find("Fehler in checkmoves!") != std::string::npos) {
    failure = "the program ended at \"Fehler in checkmoves!\"";
  }
  return failure;
}

std::string_view Bytes(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

std::string RunPositionFileInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes = Bytes(data, size);
  const std::string_view actions =
      size > PositionFileSize ? bytes.substr(PositionFileSize) : std::string_view();
  return RunFileInput("x.pos", bytes, actions, LoadPosition);
}

// Without action bytes the whole record is replayed ("e") and taken back
// ("a").
std::string RunGameFileInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes = Bytes(data, size);
  const std::string_view actions =
      size > GameFileSize ? bytes.substr(GameFileSize) : std::string_view("\x07\x06");
  return RunFileInput("x.gam", bytes, actions, LoadGame);
}

}  // namespace chess::fuzz
