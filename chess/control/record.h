// The game record: every move played in the game, for take-back and replay.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

namespace chess {

// 12 bytes, written to game files field by field in this order.
struct RecordEntry {
  Move move;
  SquareContent captured;
  std::array<uint8_t, 2> castlingBefore;
  int16_t enPassantBefore;
};

constexpr int RecordSize = 201;

inline std::array<RecordEntry, RecordSize> GameRecord{};
inline int16_t RecordPos = 0;
inline int16_t RecordEnd = 0;
inline int16_t RecordStart = 0;

// An empty record from index 0.
void ResetRecord();

// Plays move in the game, redraws the changed squares, appends an entry.
// Does nothing when the record is full; callers test RecordFull first.
void PlayMove(Move move);
// PlayMove without drawing, for checking a record before it is shown.
void PlayMoveUndrawn(Move move);
// Undoes entry RecordPos - 1. Precondition: RecordPos > RecordStart.
void TakeBackMove();

// True when entry RecordPos does not exist: no further move can be played.
bool RecordFull();
// Refuses a move for a full record: beep and "Partie zu lang!" on the message
// row until a key is waiting (the key is not read), then clears the message.
void RefuseMoveForFullRecord();

}  // namespace chess
