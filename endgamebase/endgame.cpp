/*
 * Keeps the fixed data of each endgame in one row and copies the chosen row into the shared
 * variables that the analysis reads.
 */
#include "endgame.h"

#include <array>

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

constexpr std::array<EndgameItems, 3> kEndgames = {{
    {"kbk_m_w.dat", "kbk_m_s.dat", 'B',
     "Wei\xE1"
     "er Bauer",
     "Endspiel KBK", 0},
    {"kdk_w.dat", "kdk_s.dat", 'D',
     "Wei\xE1"
     "e Dame",
     "Endspiel KDK", 8},
    {"ktk_w.dat", "ktk_s.dat", 'T',
     "Wei\xE1"
     "er Turm",
     "Endspiel KTK", 4},
}};

// Key '1' gives row 0 and '3' row 2, so the row order is fixed and callers must pass '1' to '3'.
const EndgameItems& ItemsOf(char key) { return kEndgames[static_cast<size_t>(key - '1')]; }

}  // namespace

// Loads no tables and leaves title unchanged; callers load the files named here themselves.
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
