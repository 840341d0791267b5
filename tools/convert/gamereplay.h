// Reading a game file into the position state and replaying its record with
// the program's own moves.
#pragma once

#include <string>
#include <vector>

#include "gamebytes.h"

namespace chess::convert {

// One replayed move: its notation (with "+" or "#") and coordinates.
struct ReplayedMove {
  std::string san;
  Move move;
};

struct ReplayedGame {
  std::string startFen;
  bool blackBegins = false;
  std::vector<ReplayedMove> moves;
  // "1-0", "0-1", "1/2-1/2" when the game ends in mate or stalemate, else "*".
  std::string result = "*";
};

// Puts the record's start position on the board as the program's game loader
// does, then plays every entry RecordStart..RecordEnd-1 with PlayMove. False
// with a message when the program's loader would refuse the bytes.
bool ReplayGame(const GameBytes& bytes, ReplayedGame& game, std::string& error);

}  // namespace chess::convert
