/*
 * Keeps one row of settings per endgame and copies the row chosen by a menu key into the shared
 * current-endgame variables.
 */
#include "endgame.h"

#include <array>

#include "endgamebase_build.h"

namespace endgamebase {
namespace {

struct EndgameItems {
  std::string_view mateFileWhite;
  std::string_view mateFileBlack;
  char pieceLetter;
  std::string_view pieceName;
  std::string_view title;
  int slideDirections;
};

// Rows stand in menu key order. The names are split after \xE1 because a hex escape would also
// take the following e as a digit.
constexpr std::array<EndgameItems, 3> kEndgames = {{
    {build::TableFiles[build::PawnMateWhite], build::TableFiles[build::PawnMateBlack], 'B',
     "Wei\xE1"
     "er Bauer",
     "Endspiel KBK", 0},
    {build::TableFiles[build::QueenMateWhite], build::TableFiles[build::QueenMateBlack], 'D',
     "Wei\xE1"
     "e Dame",
     "Endspiel KDK", 8},
    {build::TableFiles[build::RookMateWhite], build::TableFiles[build::RookMateBlack], 'T',
     "Wei\xE1"
     "er Turm",
     "Endspiel KTK", 4},
}};

// '1' gives row 0 and '3' row 2; the index is unchecked, so callers must pass only '1' to '3'.
const EndgameItems& ItemsOf(char key) { return kEndgames[static_cast<size_t>(key - '1')]; }

}  // namespace

void SetEndgame(char key) {
  const EndgameItems& items = ItemsOf(key);
  currentEndgame = key;
  mateFileWhite = items.mateFileWhite;
  mateFileBlack = items.mateFileBlack;
  pieceLetter = items.pieceLetter;
  pieceName = items.pieceName;
  slideDirections = items.slideDirections;
}

std::string_view TitleOf(char key) { return ItemsOf(key).title; }

}  // namespace endgamebase
