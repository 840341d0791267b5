/*
 * Turns the difference between two grids of terminal cells into escape text. RenderChanges walks
 * the grid row by row and, for a cell that differs, appends a cursor move and a colour change
 * where they are needed, then the glyph in UTF-8. It records the cell in shown at once, so the
 * caller must really send the text, or later calls will take those cells as already drawn.
 */
#include "platform/terminal_output.h"

#include <string_view>

#include "platform/utf8.h"
#include "platform/vga_palette.h"

namespace chess::platform {

namespace {

// The squares in 24-bit colour: mid tones on which white and black letters
// both stand out.
constexpr Rgb lightSquareRgb{0xB4, 0x8C, 0x5A};
constexpr Rgb darkSquareRgb{0x5A, 0x7D, 0x46};

// ANSI colour numbers (0..7 normal, 8..15 bright) of the VGA colours, and of
// the squares.
constexpr int ansiOfVga[18] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15, 3, 2};

void AppendNumber(std::string& out, int value) { out += std::to_string(value); }

void AppendColour(std::string& out, uint8_t colour, bool background, ColourMode mode) {
  if (mode == ColourMode::TrueColour) {
    const Rgb& rgb = colour == LightSquareColour  ? lightSquareRgb
                     : colour == DarkSquareColour ? darkSquareRgb
                                                  : vgaPalette[colour & 15];
    out += background ? "48;2;" : "38;2;";
    AppendNumber(out, rgb.red);
    out += ';';
    AppendNumber(out, rgb.green);
    out += ';';
    AppendNumber(out, rgb.blue);
    return;
  }
  const int ansi = ansiOfVga[colour < 18 ? colour : 7];
  // Codes 30 to 37 are the normal foregrounds, 90 to 97 the bright ones, and a background adds 10.
  // VGA 12 maps to ANSI 9, which gives 91 as foreground and 101 as background.
  const int base = (ansi < 8 ? 30 : 90) + (background ? 10 : 0);
  AppendNumber(out, base + (ansi & 7));
}

}  // namespace

ColourMode ColourModeFor(const char* colorTerm) {
  if (colorTerm == nullptr) return ColourMode::Ansi16;
  const std::string_view value = colorTerm;
  return value == "truecolor" || value == "24bit" ? ColourMode::TrueColour : ColourMode::Ansi16;
}

void InvalidateGrid(ViewGrid& grid) { grid.fill(ViewCell{U'\uFFFF', 255, 255}); }

void RenderChanges(const ViewGrid& wanted, ViewGrid& shown, ColourMode mode, std::string& out) {
  int cursorColumn = 0, cursorRow = 0;  // 0: unknown
  int foreground = -1, background = -1;
  for (int row = 1; row <= TextRows; ++row) {
    for (int column = 1; column <= TextColumns; ++column) {
      const int index = (row - 1) * TextColumns + (column - 1);
      const ViewCell& cell = wanted[index];
      if (cell == shown[index]) continue;
      if (column != cursorColumn || row != cursorRow) {
        out += "\x1b[";
        AppendNumber(out, row);
        out += ';';
        AppendNumber(out, column);
        out += 'H';
      }
      if (cell.foreground != foreground || cell.background != background) {
        // The leading 0 resets both colours, so both must follow even when only one has changed.
        out += "\x1b[0;";
        AppendColour(out, cell.foreground, false, mode);
        out += ';';
        AppendColour(out, cell.background, true, mode);
        out += 'm';
        foreground = cell.foreground;
        background = cell.background;
      }
      AppendUtf8(out, cell.glyph);
      shown[index] = cell;
      cursorRow = row;
      // A glyph moves the cursor one column on, so a change right beside it needs no move. After
      // the last column, 0 matches no column and forces one.
      cursorColumn = column < TextColumns ? column + 1 : 0;
    }
  }
  if (foreground != -1) out += "\x1b[0m";
}

}  // namespace chess::platform
