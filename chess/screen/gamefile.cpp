#include "screen/gamefile.h"

#include <array>
#include <cstdint>
#include <span>

#include "board/position.h"
#include "control/record.h"
#include "platform/dosfile.h"
#include "screen/checkposition.h"
#include "screen/filedialog.h"
#include "screen/pictures.h"

namespace chess {

namespace {

static_assert(RecordSize * RecordEntryBytes == RecordBytes);
static_assert(GameFileSize == 2655);

bool IsMoveType(uint8_t type) { return type == Normal || (type >= DoubleStep && type <= PawnToSeventh); }

// The castling rights and en-passant pawn that the first entry gives the
// start position: a right needs its king and rook on their home squares, and
// the pawn must be one of the side not to move that has just made a double
// step. The program never writes anything else there.
bool IsValidStartState(std::span<const uint8_t, GameFileSize> bytes, const RecordEntry& entry) {
  const auto content = [&](int square) { return SquareContent{bytes[2 * square], bytes[2 * square + 1]}; };
  for (const uint8_t colour : {White, Black}) {
    const int base = colour == White ? 20 : 90;
    uint8_t placed = 0;
    if (content(base + 5) == SquareContent{King, colour}) {
      if (content(base + 8) == SquareContent{Rook, colour}) placed |= 1;
      if (content(base + 1) == SquareContent{Rook, colour}) placed |= 2;
    }
    if ((entry.castlingBefore[colour] & ~placed) != 0) return false;
  }
  if (entry.enPassantBefore == 0) return true;
  if (!IsPlayingSquare(entry.enPassantBefore)) return false;
  const uint8_t pawnColour = bytes[BoardBytes] == White ? Black : White;
  const int doubleStepRank = pawnColour == White ? 4 : 5;
  return content(entry.enPassantBefore) == SquareContent{Pawn, pawnColour} &&
         RankOf(entry.enPassantBefore) == doubleStepRank;
}

// What replaying and the move generators rely on: the record's indices in
// range, the moves to replay between playing squares with a known type, and
// the castling rights and en-passant pawn the first of them started from
// consistent with the board.
// An en-passant capture must land on rank 6 (White's entries are the even
// ones) or rank 3 right after a double step, since replaying it empties the
// pawn beside it and taking it back puts a pawn behind its target.
bool IsValidRecord(std::span<const uint8_t, GameFileSize> bytes) {
  const int16_t start = bytes[BoardBytes] == Black ? 1 : 0;
  const int16_t end = GetInt16(bytes.data() + RecordEndOffset);
  if (end < start || end > RecordSize) return false;
  bool afterDoubleStep = false;
  for (int i = start; i < end; ++i) {
    const RecordEntry entry = DecodeEntry(bytes.data() + RecordOffset + RecordEntryBytes * i);
    if (!IsPlayingSquare(entry.move.from) || !IsPlayingSquare(entry.move.to)) return false;
    if (!IsMoveType(entry.move.type)) return false;
    if (i == start) {
      if (!IsValidStartState(bytes, entry)) return false;
      afterDoubleStep = entry.enPassantBefore != 0;
    }
    if (entry.move.type == EnPassant) {
      const int targetRank = i % 2 == 0 ? 6 : 3;
      if (!afterDoubleStep || RankOf(entry.move.to) != targetRank) return false;
    }
    afterDoubleStep = entry.move.type == DoubleStep;
  }
  return true;
}

}  // namespace

void PutInt16(uint8_t* bytes, int16_t value) {
  const auto bits = static_cast<uint16_t>(value);
  bytes[0] = static_cast<uint8_t>(bits & 0xFF);
  bytes[1] = static_cast<uint8_t>(bits >> 8);
}

int16_t GetInt16(const uint8_t* bytes) {
  return static_cast<int16_t>(static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)));
}

void EncodeEntry(const RecordEntry& entry, uint8_t* bytes) {
  PutInt16(bytes, entry.move.from);
  PutInt16(bytes + 2, entry.move.to);
  bytes[4] = entry.move.type;
  bytes[5] = entry.move.tried;
  bytes[6] = entry.captured.kind;
  bytes[7] = entry.captured.colour;
  bytes[8] = entry.castlingBefore[White];
  bytes[9] = entry.castlingBefore[Black];
  PutInt16(bytes + 10, entry.enPassantBefore);
}

RecordEntry DecodeEntry(const uint8_t* bytes) {
  RecordEntry entry{};
  entry.move.from = GetInt16(bytes);
  entry.move.to = GetInt16(bytes + 2);
  entry.move.type = bytes[4];
  entry.move.tried = bytes[5];
  entry.captured = {bytes[6], bytes[7]};
  entry.castlingBefore = {bytes[8], bytes[9]};
  entry.enPassantBefore = GetInt16(bytes + 10);
  return entry;
}

// The main loop has taken the game back to RecordStart, so the board written
// is the record's start position.
void SaveGame() {
  const auto name = AskSaveName("PARTIE ABSPEICHERN", ".gam");
  if (!name) return;
  std::array<uint8_t, GameFileSize> bytes{};
  EncodeBoardAndSide(std::span(bytes).first<PositionFileSize>());
  for (int i = 0; i < RecordSize; ++i) {
    EncodeEntry(GameRecord[i], bytes.data() + RecordOffset + RecordEntryBytes * i);
  }
  PutInt16(bytes.data() + RecordEndOffset, RecordEnd);

  SaveOrReport(*name, {{bytes.data(), BoardBytes},
                       {bytes.data() + BoardBytes, 1},
                       {bytes.data() + RecordOffset, RecordBytes},
                       {bytes.data() + RecordEndOffset, 2}});
}

// The board stands at the record's start afterwards; "v" and "e" replay it.
// The castling rights and en-passant pawn of that start come from the first
// entry; a record without moves never wrote them, so they are derived from
// the placement then.
void LoadGame() {
  const auto name = AskLoadName("PARTIE LADEN", ".gam");
  if (!name) return;
  std::array<uint8_t, GameFileSize> bytes{};
  const platform::FileHandle file = platform::OpenFile(*name);
  platform::ReadBlock(file, bytes.data(), BoardBytes);
  platform::ReadBlock(file, bytes.data() + BoardBytes, 1);
  platform::ReadBlock(file, bytes.data() + RecordOffset, RecordBytes);
  platform::ReadBlock(file, bytes.data() + RecordEndOffset, 2);
  platform::CloseFile(file);
  if (!IsValidBoardAndSide(std::span(bytes).first<PositionFileSize>()) || !IsValidRecord(bytes)) {
    EndWithIllegalPosition("Illegale Stellung in loadgame!");
  }

  DecodeBoardAndSide(std::span(bytes).first<PositionFileSize>());
  for (int i = 0; i < RecordSize; ++i) {
    GameRecord[i] = DecodeEntry(bytes.data() + RecordOffset + RecordEntryBytes * i);
  }
  RecordEnd = GetInt16(bytes.data() + RecordEndOffset);
  const int16_t start = sideToMove == Black ? 1 : 0;

  lastTarget = {0, 0};
  if (RecordEnd > start) {
    castlingRights = GameRecord[start].castlingBefore;
    enPassantPawn = GameRecord[start].enPassantBefore;
  } else {
    DeriveCastlingRights();
    enPassantPawn = 0;
  }

  const auto balance = CheckPosition();
  if (!balance) EndWithIllegalPosition("Illegale Stellung in loadgame!");
  material = static_cast<int16_t>(sideToMove == White ? *balance : -*balance);
  RecordStart = RecordPos = start;
  DrawBoard();
}

}  // namespace chess
