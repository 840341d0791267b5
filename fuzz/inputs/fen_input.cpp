#include <string_view>

#include "chess_inputs.h"
#include "chess_state.h"
#include "game_position.h"
#include "notation/fen.h"
#include "perft.h"
#include "platform/headless/headless.h"
#include "scratch_drive.h"

namespace chess::fuzz {

namespace {

// A reloaded FEN of the position read must give the same position and text.
std::string CheckRoundTrip() {
  const PositionSnapshot read = TakeSnapshot();
  const std::string text = fen::PositionToFen();
  std::string error;
  if (!fen::LoadFen(text, error)) return "the reader refused its own FEN " + text + ": " + error;
  if (!(TakeSnapshot() == read)) return "the FEN " + text + " reads back as another position";
  if (fen::PositionToFen() != text) return "the FEN " + text + " is written differently the second time";
  return {};
}

// Counts the leaves two plies deep the way the perft tool does and checks
// that the position is unchanged afterwards, unless the generator ended the
// program (as it does for kings side by side), which leaves it as it was.
std::string CheckPerft() {
  if (perft::KingCapturable()) return {};
  const PositionSnapshot before = TakeSnapshot();
  if (ExitStatusOf([] { perft::CountLeaves(2); }) != -1) return {};
  ply = 0;
  if (!(TakeSnapshot() == before)) return "perft changed the position";
  return {};
}

}  // namespace

std::string RunFenInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EnterScratchDrive();
  ResetChessState();
  // The generator's error messages wait for a key.
  platform::headless::PushKeys("    ");
  std::string error;
  if (fen::LoadFen(text, error)) {
    if (std::string failure = CheckRoundTrip(); !failure.empty()) return failure;
    if (std::string failure = CheckPerft(); !failure.empty()) return failure;
  }

  ResetChessState();
  platform::headless::PushKeys("    ");
  uci::GamePosition position;
  std::string failure;
  ExitStatusOf([&] {
    if (!uci::SetUpPosition(std::string("fen ") + std::string(text), position, error)) return;
    uci::RestorePosition(position);
    failure = CheckBoardFrame();
  });
  return failure;
}

}  // namespace chess::fuzz
