// The current endgame and what goes with it: table files, piece letter and name, title and
// slide directions; and the restore flag of a KBK analysis that promoted its pawn.
#pragma once

#include <string_view>

#include "endgamebase_build.h"

namespace endgamebase {

// The menu key of the current endgame: '1' KBK, '2' KDK, '3' KTK.
inline char currentEndgame = '1';
inline std::string_view mateFileWhite = build::TableFiles[build::PawnMateWhite];
inline std::string_view mateFileBlack = build::TableFiles[build::PawnMateBlack];
inline char pieceLetter = 'B';
inline std::string_view pieceName =
    "Wei\xE1"
    "er Bauer";
inline std::string_view title = "Endspiel KBK";
inline int slideDirections = 0;

// Set when a KBK analysis has replaced the mate tables by those of KDK or KTK.
inline bool restoreFlag = false;

// Makes `key` ('1', '2' or '3') the current endgame with its files, letter, name and slide
// directions; the title is left as it is.
void SetEndgame(char key);

// The title of the endgame of a menu key.
std::string_view TitleOf(char key);

}  // namespace endgamebase
