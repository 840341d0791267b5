// Game files "a:" + name + ".gam".
#pragma once

#include <cstddef>
#include <cstdint>

#include "control/record.h"
#include "screen/positionfile.h"

namespace chess {

void SaveGame();
LoadResult LoadGame();

// The start position (as in a position file), all 201 record entries of 12
// bytes, then RecordEnd.
constexpr std::size_t RecordEntryBytes = 12;
constexpr std::size_t RecordBytes = 201 * RecordEntryBytes;
constexpr std::size_t GameFileSize = PositionFileSize + RecordBytes + 2;
constexpr std::size_t RecordOffset = PositionFileSize;
constexpr std::size_t RecordEndOffset = RecordOffset + RecordBytes;

// Little-endian 16-bit fields and the 12 bytes of one record entry, field by
// field: from, to, type, tried, captured kind and colour, castling rights of
// White and Black before the move, en-passant pawn before the move.
void PutInt16(uint8_t* bytes, int16_t value);
int16_t GetInt16(const uint8_t* bytes);
void EncodeEntry(const RecordEntry& entry, uint8_t* bytes);
RecordEntry DecodeEntry(const uint8_t* bytes);

}  // namespace chess
