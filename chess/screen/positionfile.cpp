#include "screen/positionfile.h"

#include <array>

#include "board/position.h"
#include "control/record.h"
#include "screen/checkposition.h"
#include "screen/filedialog.h"
#include "screen/message.h"
#include "screen/pictures.h"

namespace chess {

namespace {

// An empty square carries no colour: the generators would take a coloured
// empty square for a piece to capture, and a take-back over it would not
// restore it.
bool IsValidSquareContent(int square, uint8_t kind, uint8_t colour) {
  if (!IsPlayingSquare(square)) return kind == Border && colour == NoColour;
  if (kind == Empty) return colour == NoColour;
  return kind <= King && colour <= Black;
}

}  // namespace

void EncodeBoardAndSide(std::span<uint8_t, PositionFileSize> bytes) {
  // Square s takes bytes 2s and 2s + 1, so square 21 is at 42 and 43; the side byte follows at
  // 240.
  for (int square = 0; square < BoardSize; ++square) {
    bytes[2 * square] = board[square].kind;
    bytes[2 * square + 1] = board[square].colour;
  }
  bytes[BoardBytes] = sideToMove;
}

bool IsValidBoardAndSide(std::span<const uint8_t, PositionFileSize> bytes) {
  for (int square = 0; square < BoardSize; ++square) {
    if (!IsValidSquareContent(square, bytes[2 * square], bytes[2 * square + 1])) return false;
  }
  return bytes[BoardBytes] == White || bytes[BoardBytes] == Black;
}

void DecodeBoardAndSide(std::span<const uint8_t, PositionFileSize> bytes) {
  for (int square = 0; square < BoardSize; ++square) {
    board[square] = {bytes[2 * square], bytes[2 * square + 1]};
  }
  sideToMove = bytes[BoardBytes];
  sideNotToMove = sideToMove == White ? Black : White;
}

PositionFault PutPositionFile(std::span<const uint8_t, PositionFileSize> bytes) {
  // Validation precedes decoding, so a Squares fault leaves the current position untouched, while
  // a fault from the final check comes after the board has been replaced.
  if (!IsValidBoardAndSide(bytes)) return PositionFault::Squares;
  DecodeBoardAndSide(bytes);
  // Reads the placement, so it must follow decoding.
  DeriveCastlingRights();
  enPassantPawn = 0;
  lastTarget = {0, 0};
  return CheckLoadedPosition();
}

void SavePosition() {
  const auto name = AskSaveName("STELLUNG ABSPEICHERN", ".pos");
  if (!name) return;
  std::array<uint8_t, PositionFileSize> bytes{};
  EncodeBoardAndSide(bytes);
  SaveOrReport(*name, {{bytes.data(), BoardBytes}, {bytes.data() + BoardBytes, 1}});
}

// The loaded position starts an empty record; castling rights come from the
// placement, as nothing else about the past is stored. A refused file leaves
// the position as it was.
LoadResult LoadPosition() {
  const auto name = AskLoadName("STELLUNG LADEN", ".pos");
  if (!name) return LoadResult::Cancelled;
  std::array<uint8_t, PositionFileSize> bytes{};
  if (!LoadOrReport(*name, {{bytes.data(), BoardBytes}, {bytes.data() + BoardBytes, 1}}))
    return LoadResult::Failed;
  const PositionSnapshot before = TakeSnapshot();
  if (PutPositionFile(bytes) != PositionFault::None) {
    RestoreSnapshot(before);
    FlashMessage("Illegale Stellung in loadpos!");
    return LoadResult::Failed;
  }
  if (sideToMove == White) {
    RecordPos = RecordEnd = RecordStart = 0;
  } else {
    GameRecord[0].move.from = 0;
    RecordPos = RecordEnd = RecordStart = 1;
  }
  DrawBoard();
  return LoadResult::Loaded;
}

}  // namespace chess
