#include "platform/terminal/terminal_output.h"

#include <string_view>

#include "platform/utf8.h"
#include "platform/vga_palette.h"

namespace chess::platform {

namespace {

// The squares, the piece tokens and their letters in 24-bit colour. The
// letters stand on their tokens, so the squares are free to be mid tones.
constexpr Rgb lightSquareRgb{0xB4, 0x8C, 0x5A};
constexpr Rgb darkSquareRgb{0x5A, 0x7D, 0x46};
constexpr Rgb whiteTokenRgb{0xFF, 0xFF, 0xFF};
constexpr Rgb blackTokenRgb{0x00, 0x00, 0x00};

// ANSI colour numbers of the VGA colours, then of the light and dark squares
// (light grey, cyan), the white and black tokens (bright white, black) and
// their letters (bright white, black). Only black and bright white differ
// enough from each other on every common palette to carry the letters.
constexpr int ansiOfCellColour[CellColourCount] = {0,  4, 2,  6,  1,  5, 3, 7,  8, 12, 10,
                                                   14, 9, 13, 11, 15, 7, 6, 15, 0, 15, 0};

void AppendNumber(std::string& out, int value) { out += std::to_string(value); }

void AppendColour(std::string& out, uint8_t colour, bool background, ColourMode mode) {
  if (mode == ColourMode::TrueColour) {
    const Rgb rgb = TrueColour(colour);
    out += background ? "48;2;" : "38;2;";
    AppendNumber(out, rgb.red);
    out += ';';
    AppendNumber(out, rgb.green);
    out += ';';
    AppendNumber(out, rgb.blue);
    return;
  }
  const int ansi = AnsiColour(colour);
  const int base = (ansi < 8 ? 30 : 90) + (background ? 10 : 0);
  AppendNumber(out, base + (ansi & 7));
}

}  // namespace

ColourMode ColourModeFor(const char* noColor, const char* term, const char* colorTerm) {
  if (noColor != nullptr && *noColor != '\0') return ColourMode::Monochrome;
  if (term != nullptr && std::string_view(term) == "dumb") return ColourMode::Monochrome;
  if (colorTerm == nullptr) return ColourMode::Ansi16;
  const std::string_view value = colorTerm;
  return value == "truecolor" || value == "24bit" ? ColourMode::TrueColour : ColourMode::Ansi16;
}

int AnsiColour(uint8_t colour) { return ansiOfCellColour[colour < CellColourCount ? colour : 7]; }

Rgb TrueColour(uint8_t colour) {
  switch (colour) {
    case LightSquareColour:
      return lightSquareRgb;
    case DarkSquareColour:
      return darkSquareRgb;
    case WhiteTokenColour:
    case WhiteLetterColour:
      return whiteTokenRgb;
    case BlackTokenColour:
    case BlackLetterColour:
      return blackTokenRgb;
    default:
      return vgaPalette[colour & 15];
  }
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
      if (mode == ColourMode::Monochrome) {
        const bool shade = cell.glyph == U' ' && cell.background == DarkSquareColour;
        AppendUtf8(out, shade ? DarkSquareShade : cell.glyph);
      } else {
        if (cell.foreground != foreground || cell.background != background) {
          out += "\x1b[0;";
          AppendColour(out, cell.foreground, false, mode);
          out += ';';
          AppendColour(out, cell.background, true, mode);
          out += 'm';
          foreground = cell.foreground;
          background = cell.background;
        }
        AppendUtf8(out, cell.glyph);
      }
      shown[index] = cell;
      cursorRow = row;
      cursorColumn = column < TextColumns ? column + 1 : 0;
    }
  }
  if (foreground != -1) out += "\x1b[0m";
}

}  // namespace chess::platform
