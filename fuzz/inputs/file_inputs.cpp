#include <string_view>

#include "board/makemove.h"
#include "chess_inputs.h"
#include "chess_state.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/record.h"
#include "platform/headless.h"
#include "scratch_drive.h"
#include "screen/gamefile.h"
#include "screen/panel.h"
#include "screen/positionfile.h"

namespace chess::fuzz {

namespace {

// More actions than this are ignored, so that one input stays fast.
constexpr std::size_t MaxActions = 24;

// The state as TakeBackMove restores it: the record keeps the last target of
// the side that did not make the move only.
PositionState AfterTakeBack(PositionState state) {
  state.lastTarget[state.sideToMove] = 0;
  return state;
}

// Every legal move of the position, made and unmade by the search's
// operations at the root, leaves the position exactly as it was.
std::string CheckMakeUnmake() {
  const PositionState before = CurrentState();
  const int16_t positionalBefore = positional;
  for (int i = 0; i < RootCount; ++i) {
    const Move move = RootMoves[RootOrder[i]];
    UndoRecord undo{};
    ply = 0;
    MakeMove(move, undo);
    UnmakeMove(move, undo);
    if (!(CurrentState() == before) || ply != 0) return "make/unmake changed the position";
  }
  positional = positionalBefore;
  return {};
}

// Plays RootMoves[RootOrder[n]] (with the promotion piece the byte picks) as
// the human's move, and checks that taking it back and playing it again
// give the states before and after exactly.
std::string PlayLegalMove(uint8_t choice) {
  if (RootCount == 0 || RecordFull()) return {};
  Move move = RootMoves[RootOrder[(choice >> 2) % RootCount]];
  if (move.type == PromoteQueen) move.type = static_cast<uint8_t>(PromoteQueen + (choice >> 5) % 4);
  const PositionState before = CurrentState();
  PlayMove(move);
  const PositionState after = CurrentState();
  TakeBackMove();
  if (!(AfterTakeBack(CurrentState()) == AfterTakeBack(before)))
    return "take-back did not restore the position";
  RestoreState(before);
  PlayMove(move);
  if (!(CurrentState() == after)) return "playing a move again gave another position";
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
// runs the actions. A file the loader refuses ends the program, which ends
// the input.
template <typename Load>
std::string RunFileInput(const char* fileName, std::string_view file, std::string_view actions, Load load) {
  EnterScratchDrive();
  ResetChessState();
  WriteDriveFile(fileName, file);
  platform::headless::PushKeys("x\r ");
  std::string failure;
  ExitStatusOf([&] {
    load();
    if (HasColouredEmptySquare()) return;
    Regenerate();
    if (failure = CheckBoardFrame(); !failure.empty()) return;
    if (failure = CheckMakeUnmake(); !failure.empty()) return;
    for (std::size_t i = 0; i < actions.size() && i < MaxActions && failure.empty(); ++i) {
      failure = RunAction(static_cast<uint8_t>(actions[i]));
    }
  });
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
