// What the terminal shows for what was drawn: text cells as characters, the
// board as letters on coloured squares (6 columns by 2 rows a square), and
// the title picture as its name in text, any other picture as quadrant
// blocks. Whatever was drawn last over a
// cell wins, as it does on the graphics screen.
#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace chess::platform {

// Colours of a terminal cell: 0..15 the VGA colours, the two squares, and
// the piece tokens with their letters.
constexpr uint8_t LightSquareColour = 16;
constexpr uint8_t DarkSquareColour = 17;
constexpr uint8_t WhiteTokenColour = 18;
constexpr uint8_t BlackTokenColour = 19;
constexpr uint8_t WhiteLetterColour = 20;
constexpr uint8_t BlackLetterColour = 21;
constexpr uint8_t CellColourCount = 22;

struct ViewCell {
  char32_t glyph = U' ';
  uint8_t foreground = 7;
  uint8_t background = 0;
  bool operator==(const ViewCell&) const = default;
};

using ViewGrid = std::array<ViewCell, TextColumns * TextRows>;

// Where the terminal draws the board: the frame around columns 1..50 and rows
// 1..18, file letters in row 19; square (file, rank) at the column and row
// below, its piece in the second to fourth column of its upper row, the
// letter in the third (upper case for White, lower case for Black).
constexpr int SquareColumns = 6;
constexpr int SquareRows = 2;
constexpr int FrameRight = 50;
constexpr int FrameBottom = 18;
constexpr int LabelRow = 19;
constexpr int SquareColumn(int file) { return 2 + SquareColumns * (file - 1); }
constexpr int SquareRow(int rank) { return 2 + SquareRows * (8 - rank); }

// What stands on a drawn square, read from the image put there.
struct SquareContent {
  uint8_t kind = 0;  // 0 empty, 1..6 pawn, knight, bishop, rook, queen, king
  bool whitePiece = false;
  bool darkSquare = false;
};

// The square content an image put at (x, y) shows; false when the put is no
// piece image at a square of the board.
bool IdentifySquare(int x, int y, const uint8_t* image, bool inverted, int& file, int& rank,
                    SquareContent& content);

class TerminalView {
 public:
  // Everything black and blank, as after SetVideoMode.
  void Clear();
  // The operations of the display, told after the screen memory has changed.
  void ImagePut(int x, int y, const uint8_t* image, bool inverted);
  void RectangleDrawn(int left, int top, int right, int bottom);
  void CellDrawn(int column, int row);

  // The terminal cell (column, row) from the screen memory and the record of
  // what was drawn where.
  ViewCell Compose(int column, int row) const;
  void ComposeAll(ViewGrid& grid) const;

 private:
  void MarkPixels(int left, int top, int right, int bottom);

  uint32_t sequence = 0;
  std::array<uint32_t, TextColumns * TextRows> textDrawn{};
  std::array<uint32_t, TextColumns * TextRows> pixelsDrawn{};
  std::array<uint32_t, 64> squareDrawn{};
  std::array<SquareContent, 64> squares{};
  uint32_t frameDrawn = 0;
  // The title picture, shown as text where it was drawn last.
  uint32_t titleDrawn = 0;
  int titleColumn = 0, titleRow = 0, titleWidth = 0;
};

}  // namespace chess::platform
