// Games written by the program's own game saver, for the converter tests:
// each is a start position and moves in coordinate form, with the notation a
// correct PGN writer gives them.
#pragma once

#include <string>
#include <vector>

namespace chess::testing {

struct FixtureGame {
  std::string name;
  std::string startFen;            // empty: the initial position
  std::vector<std::string> moves;  // "e2e4", "e7e8n"
  std::vector<std::string> san;    // expected notation; empty: not checked
  std::string result;
};

const std::vector<FixtureGame>& FixtureGames();

// Plays game on the board from its start with PlayMove, takes it back to the
// start and saves it with SaveGame as "a:" + fileName + ".gam" in the current
// directory (fileName of at most 8 characters). False with a message when a
// move is not legal.
bool SaveFixtureGame(const FixtureGame& game, const std::string& fileName, std::string& error);

}  // namespace chess::testing
