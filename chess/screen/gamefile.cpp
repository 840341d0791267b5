/*
 * Converts the game to a fixed-size byte image and back. Saving encodes the board, side to move
 * and record into one buffer and writes it as four blocks; loading reads the same four blocks, has
 * the bytes checked, and only then replaces the game and redraws. The two entry converters mirror
 * each other, so a change of layout must be made in both.
 */
#include "screen/gamefile.h"

#include <array>
#include <cstdint>
#include <span>

#include "board/position.h"
#include "control/record.h"
#include "screen/filedialog.h"
#include "screen/gamecheck.h"
#include "screen/message.h"
#include "screen/pictures.h"

namespace chess {

static_assert(RecordSize * RecordEntryBytes == RecordBytes);
// 201 entries of 12 bytes are 2412; with 2 bytes for RecordEnd, 241 remain for the start position,
// so the record begins at offset 241 and RecordEnd at 2653.
static_assert(GameFileSize == 2655);

// Works on the unsigned bit pattern, so the result does not depend on the host's byte order: -2 is
// 0xFFFE and is stored as FE FF.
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
  // Entries from RecordEnd on are written too, which keeps the file length constant.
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
// A file whose start position or moves the program could not have recorded
// is refused before anything changes.
LoadResult LoadGame() {
  const auto name = AskLoadName("PARTIE LADEN", ".gam");
  if (!name) return LoadResult::Cancelled;
  std::array<uint8_t, GameFileSize> bytes{};
  if (!LoadOrReport(*name, {{bytes.data(), BoardBytes},
                            {bytes.data() + BoardBytes, 1},
                            {bytes.data() + RecordOffset, RecordBytes},
                            {bytes.data() + RecordEndOffset, 2}})) {
    return LoadResult::Failed;
  }
  // PutGameFile relies on valid squares and a valid RecordEnd, so this check comes first; it
  // restores the program's state, and a refused file leaves the current game standing.
  if (CheckGameFile(bytes).fault != GameFault::None) {
    FlashMessage("Illegale Stellung in loadgame!");
    return LoadResult::Failed;
  }
  PutGameFile(bytes);
  DrawBoard();
  return LoadResult::Loaded;
}

}  // namespace chess
