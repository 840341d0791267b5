// The project's exact tables of king and pawn, king and queen, king and rook
// against king, read from the eight table files of the endgame browser.
//
// A table file is 64 records of 2048 signed bytes without header: the value
// of a position is the byte at 2048 x strong king + 64 x piece + lone king,
// on the squares 8 x file + rank (a1 = 0, a2 = 1, b1 = 8), the stronger side
// playing up the board as White. A piece on files e-h is looked up with all
// three squares mirrored to files a-d.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chess_build.h"

namespace chess::uci::tables {

enum Ending : uint8_t { PawnEnding, QueenEnding, RookEnding };

// The three squares of a table position.
struct Placement {
  uint8_t strongKing;
  uint8_t piece;
  uint8_t loneKing;
};

// Values besides the distances: negative is an illegal position; with the
// stronger side to move, PieceCaptured means the lone king has just taken
// the piece (drawn); in the pawn table with the pawn on the last rank,
// PromoteToRook means only the rook wins (any other value there: a queen).
constexpr int8_t PieceCaptured = 127;
constexpr int8_t PromoteToRook = -2;

// The files in the browser's order: mate tables of the pawn ending (stronger
// side to move, lone side to move), its promotion tables, then queen and rook.
using chess::build::TableFiles;
constexpr std::size_t TableBytes = 64 * 2048;

// Looked in before the folders of the installation when not empty (tests
// set it; the browser's own first folder is the current directory).
inline std::string TableFolder;

// The current directory (or TableFolder), <program folder>/../share/doschess,
// then the program folder (the build tree).
std::vector<std::string> TableFolders();

// Reads all eight files from the first folder that holds any of them; on
// failure (one missing, unreadable or short there, or none anywhere) the
// tables stay unloaded and error names the cause.
bool LoadTables(std::string& error);
bool TablesLoaded();
// Back to the state at program start: nothing loaded.
void ResetTables();

// The stored value of a position (squares 0 to 63), the stronger side to
// move or the lone one; -1 while nothing is loaded.
int8_t Value(Ending ending, bool strongToMove, Placement placement);

}  // namespace chess::uci::tables
