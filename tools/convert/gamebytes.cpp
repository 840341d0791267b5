/*
 * Lays out a game file in memory: the position bytes first, then the record entries at a fixed
 * stride, then the end index.
 */
#include "gamebytes.h"

#include <algorithm>

namespace chess::convert {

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
