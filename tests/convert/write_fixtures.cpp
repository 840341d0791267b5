// convert_fixtures FOLDER: writes every fixture game as NAME.gam with the
// program's game saver, and its moves in coordinate form as NAME.moves.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "fixture_games.h"

int main(int argc, char** argv) {
  if (argc != 2 || chdir(argv[1]) != 0) {
    std::fprintf(stderr, "usage: convert_fixtures EXISTING-FOLDER\n");
    return 2;
  }
  for (const chess::testing::FixtureGame& game : chess::testing::FixtureGames()) {
    std::string error;
    if (!chess::testing::SaveFixtureGame(game, game.name, error)) {
      std::fprintf(stderr, "convert_fixtures: %s\n", error.c_str());
      return 1;
    }
    std::ofstream moves(game.name + ".moves");
    for (const std::string& move : game.moves) moves << move << '\n';
    if (!moves) return 1;
  }
  return 0;
}
