#include "gamebytes.h"

#include <algorithm>

namespace chess::convert {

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

GameBytes EncodeGame(std::span<const uint8_t, PositionFileSize> start) {
  GameBytes bytes{};
  std::copy(start.begin(), start.end(), bytes.begin());
  for (int i = 0; i < RecordSize; ++i) {
    EncodeEntry(GameRecord[i], bytes.data() + RecordOffset + RecordEntryBytes * i);
  }
  PutInt16(bytes.data() + RecordEndOffset, RecordEnd);
  return bytes;
}

}  // namespace chess::convert
