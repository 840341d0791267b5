// Escape sequences that bring a terminal from what it shows to what it should
// show, cell by cell, in 16 ANSI colours or in 24-bit colour.
#pragma once

#include <string>

#include "platform/terminal_view.h"

namespace chess::platform {

enum class ColourMode { Ansi16, TrueColour };

// The mode a terminal announces through COLORTERM ("truecolor" or "24bit").
ColourMode ColourModeFor(const char* colorTerm);

// A grid whose cells match no real cell, so that everything is drawn anew.
void InvalidateGrid(ViewGrid& grid);

// Appends to out what turns shown into wanted (terminal column c, row r for
// cell (c, r)) and makes shown equal to wanted. The terminal's autowrap is
// expected off.
void RenderChanges(const ViewGrid& wanted, ViewGrid& shown, ColourMode mode, std::string& out);

}  // namespace chess::platform
