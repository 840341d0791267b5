// Which game files load: the start position passes the position checks and
// every move of the record replays as a legal move that writes its entry
// again exactly.
#pragma once

#include <cstdint>
#include <span>

#include "screen/checkposition.h"
#include "screen/gamefile.h"

namespace chess {

// Why a game file is refused.
enum class GameFault : uint8_t {
  None,
  Squares,         // a square or the side byte holds what no position can
  RecordEnd,       // RecordEnd outside RecordStart..201
  StartState,      // the first entry's castling rights or en-passant pawn do not fit the board
  PieceSet,        // CheckPosition refuses the start position
  KingCapturable,  // at the start the side to move could capture the other king
  IllegalMove,     // the entry is no legal move of its position
  EntryMismatch,   // captured content, castling rights or en-passant pawn differ from what playing the move
                   // writes
};

struct GameCheck {
  GameFault fault = GameFault::None;
  int16_t entry = 0;  // the refused entry for IllegalMove and EntryMismatch
};

// Checks a game file's bytes by putting its start on the board and replaying
// entries RecordStart..RecordEnd-1 without drawing; the program's state
// (position, record, RootMoves) is left as it was.
GameCheck CheckGameFile(std::span<const uint8_t, GameFileSize> bytes);

// Puts a game file on the board as LoadGame does, without drawing: the start
// position with the first entry's castling rights and en-passant pawn (derived
// from the placement for an empty record), all 201 entries, RecordEnd, and
// RecordStart = RecordPos by the side to move; then CheckLoadedPosition of
// the start, whose verdict it returns. Precondition: the squares and
// RecordEnd are valid (CheckGameFile checks all).
PositionFault PutGameFile(std::span<const uint8_t, GameFileSize> bytes);

}  // namespace chess
