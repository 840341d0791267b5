// A deliberately plain, independent move generator on an 8 x 8 board, used
// only to check the engine's perft counts. Standard rules, except that pawns
// promote to a queen or a knight only (as the engine's generator does).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace reference {

struct Position {
  char squares[64];  // index 8 * rank + file, both 0..7; '.' empty, FEN letters
  bool whiteToMove = true;
  bool castle[4] = {};       // K, Q, k, q
  int enPassantTarget = -1;  // square passed over by a double step, or -1
};

// Parses a FEN; returns false on any error.
bool Parse(const std::string& fen, Position& position);

struct Move {
  int from;
  int to;
  char promotion;  // 0, 'q' or 'n'
};

std::vector<Move> LegalMoves(const Position& position);
Position Play(const Position& position, const Move& move);
uint64_t Perft(const Position& position, int depth);

// "e2e4", with q or n for promotions.
std::string Name(const Move& move);

}  // namespace reference
