// Figures of the generated tables and their check against what is known of the endings.
#pragma once

#include "retrograde.h"

namespace tablegen {

// Prints wins, draws and the longest mate of every table; false if a known figure is off.
bool ReportFigures(const TablePair& queen, const TablePair& rook, const TablePair& pawn,
                   const TablePair& promotion);

}  // namespace tablegen
