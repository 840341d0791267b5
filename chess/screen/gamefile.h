// Game files "a:" + name + ".gam".
#pragma once

#include <cstddef>

#include "screen/positionfile.h"

namespace chess {

void SaveGame();
void LoadGame();

// The start position (as in a position file), all 201 record entries of 12
// bytes, then RecordEnd.
constexpr std::size_t RecordEntryBytes = 12;
constexpr std::size_t RecordBytes = 201 * RecordEntryBytes;
constexpr std::size_t GameFileSize = PositionFileSize + RecordBytes + 2;

}  // namespace chess
