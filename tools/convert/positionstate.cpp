/*
 * Brings the global position into a consistent state after a load and puts faults into words.
 * LoadPositionBytes handles a complete position file, while CompletePosition finishes a board that
 * was set up by other means. Both also reset the search values, and both report a fault through
 * the same texts.
 */
#include "positionstate.h"

#include "board/position.h"

namespace chess::convert {

namespace {

// Clears what an earlier position left in these globals; ReplayGame does the same after its own
// load.
void ClearSearchState() {
  positional = 0;
  ply = 0;
}

// Entry 5 gives "entry 5 (move 3 of Black)": 5 / 2 + 1 = 3, and odd entries are Black's.
std::string MoveName(int16_t entry) {
  return "entry " + std::to_string(entry) + " (move " + std::to_string(entry / 2 + 1) +
         (entry % 2 == 0 ? " of White" : " of Black") + ")";
}

}  // namespace

bool LoadPositionBytes(std::span<const uint8_t, PositionFileSize> bytes, std::string& error) {
  // The bytes go straight into the global state, so on false the caller must not count on the
  // earlier position. The error text is set only in that case.
  const PositionFault fault = PutPositionFile(bytes);
  ClearSearchState();
  if (fault == PositionFault::None) return true;
  error = FaultText(fault);
  return false;
}

bool CompletePosition(std::string& error) {
  lastTarget = {0, 0};
  ClearSearchState();
  const PositionFault fault = CheckLoadedPosition();
  if (fault == PositionFault::None) return true;
  error = FaultText(fault);
  return false;
}

std::string FaultText(PositionFault fault) {
  switch (fault) {
    case PositionFault::None:
      return {};
    case PositionFault::Squares:
      return "a square holds a byte pair that is no piece, no empty square or no border, or the side byte is "
             "not 0 or 1";
    case PositionFault::PieceSet:
      return "illegal position: each side needs exactly one king and at most 8 pawns and 16 pieces, and no "
             "pawn may stand on rank 1 or 8";
    case PositionFault::KingCapturable:
      return "illegal position: the side to move could capture the opposing king";
  }
  return {};
}

// Faults that both file kinds can have reuse the position texts; check.entry is read only for the
// two faults that concern a single move.
std::string FaultText(const GameCheck& check) {
  switch (check.fault) {
    case GameFault::None:
      return {};
    case GameFault::Squares:
      return FaultText(PositionFault::Squares);
    case GameFault::RecordEnd:
      return "the record end lies outside the record";
    case GameFault::StartState:
      return "the castling rights or the en-passant pawn of the start position do not fit its board";
    case GameFault::PieceSet:
      return FaultText(PositionFault::PieceSet);
    case GameFault::KingCapturable:
      return FaultText(PositionFault::KingCapturable);
    case GameFault::IllegalMove:
      return MoveName(check.entry) + " is no legal move of its position";
    case GameFault::EntryMismatch:
      return MoveName(check.entry) +
             " stores another captured piece, castling rights or en-passant pawn than the move gives";
  }
  return {};
}

}  // namespace chess::convert
