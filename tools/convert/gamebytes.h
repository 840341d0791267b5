// The bytes of a game file: the start position, 201 record entries of 12
// bytes, RecordEnd; little-endian, field by field.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "control/record.h"
#include "screen/gamefile.h"

namespace chess::convert {

using GameBytes = std::array<uint8_t, GameFileSize>;

// start: the position file bytes of the record's start position; the entries
// of GameRecord and RecordEnd follow.
GameBytes EncodeGame(std::span<const uint8_t, PositionFileSize> start);

}  // namespace chess::convert
