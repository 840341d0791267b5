// Escape sequences that bring a terminal from what it shows to what it should
// show, cell by cell, in 16 ANSI colours, in 24-bit colour or without colour.
#pragma once

#include <string>

#include "platform/terminal/terminal_view.h"
#include "platform/vga_palette.h"

namespace chess::platform {

enum class ColourMode { Monochrome, Ansi16, TrueColour };

// The mode for the environment: no colour when NO_COLOR is set and not empty
// or TERM is "dumb", 24-bit when COLORTERM is "truecolor" or "24bit", else the
// 16 ANSI colours. Null stands for an unset variable.
ColourMode ColourModeFor(const char* noColor, const char* term, const char* colorTerm);

// The ANSI colour number (0..7 normal, 8..15 bright) and the 24-bit colour
// a cell colour is written in.
int AnsiColour(uint8_t colour);
Rgb TrueColour(uint8_t colour);

// Without colour, dark squares are shaded with this character.
constexpr char32_t DarkSquareShade = U'\u2591';

// A grid whose cells match no real cell, so that everything is drawn anew.
void InvalidateGrid(ViewGrid& grid);

// Appends to out what turns shown into wanted (terminal column c, row r for
// cell (c, r)) and makes shown equal to wanted. The terminal's autowrap is
// expected off.
void RenderChanges(const ViewGrid& wanted, ViewGrid& shown, ColourMode mode, std::string& out);

}  // namespace chess::platform
