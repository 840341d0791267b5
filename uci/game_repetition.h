// The positions of the game since its last capture, pawn move or castling,
// as keys, and the test the search asks at its nodes whether the position
// on the board is one of them. The search's own test compares the squares
// of consecutive moves and so misses cycles of three or more pieces; this
// one compares positions.
#pragma once

#include <cstdint>
#include <vector>

namespace chess::uci {

// The key of the position on the board: placement, side to move, castling
// rights and en-passant pawn.
uint64_t PositionKey();

// Keys of the game's positions, oldest first, ending with the root's.
struct GamePositions {
  std::vector<uint64_t> keys;
  int16_t rootMaterial = 0;
  uint8_t rootSide = 0;
};

// Adds the position on the board after a move of the game; irreversible
// tells whether that move was a capture, a pawn move or castling.
void AddGamePosition(GamePositions& positions, bool irreversible);

// Makes the search treat the positions as repetitions until
// StopGamePositionTest.
void StartGamePositionTest(const GamePositions& positions);
void StopGamePositionTest();

}  // namespace chess::uci
