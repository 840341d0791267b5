#include "platform/terminal/terminal_view.h"

#include <algorithm>
#include <string_view>

#include "platform/image_stores.h"
#include "platform/screen_memory.h"
#include "platform/stored_image.h"
#include "platform/utf8.h"

namespace chess::platform {

namespace {

// The board on the graphics screen: frame rectangle, squares of 48 x 36.
constexpr int FrameLeftPixel = 5, FrameTopPixel = 5, FrameRightPixel = 390, FrameBottomPixel = 294;
constexpr int SquareOriginX = 6, SquareOriginY = 6, SquareWidth = 48, SquareHeight = 36;

// German piece letters by kind: Bauer, Springer, Läufer, Turm, Dame, König;
// White's upper case, Black's lower case.
constexpr char whiteLetters[] = " BSLTDK";
constexpr char blackLetters[] = " bsltdk";

// A piece is a token of three cells in the upper row of its square, the
// letter in the middle: black on white for White, white on black for Black,
// legible whatever the square colour.
constexpr int TokenFirstColumn = 1, TokenLetterColumn = 2, TokenLastColumn = 3;

constexpr int CellIndex(int column, int row) { return (row - 1) * TextColumns + (column - 1); }

// The quadrant block characters, indexed by the quadrants they fill: bit 0
// upper left, bit 1 upper right, bit 2 lower left, bit 3 lower right.
constexpr char32_t quadrantGlyphs[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                         U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                         U'\u2584', U'\u2599', U'\u259F', U'\u2588'};

// A cell of a picture as quadrant blocks: each 4 x 8 quarter is filled when
// at least a quarter of its pixels differ from the cell's most frequent
// colour, in the most frequent of those other colours, on the most frequent
// colour. Thin strokes keep their shape this way.
ViewCell QuadrantBlocks(int column, int row) {
  const int x = (column - 1) * CellWidth, y = (row - 1) * CellHeight;
  constexpr int QuarterWidth = CellWidth / 2, QuarterHeight = CellHeight / 2;
  std::array<int, 16> counts{};
  for (int dy = 0; dy < CellHeight; ++dy) {
    for (int dx = 0; dx < CellWidth; ++dx) ++counts[PixelAt(x + dx, y + dy) & 15];
  }
  const auto background =
      static_cast<uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  counts[background] = 0;
  const auto foreground =
      static_cast<uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  if (counts[foreground] == 0) return {U' ', background, background};
  int filled = 0;
  for (int quarter = 0; quarter < 4; ++quarter) {
    const int left = x + (quarter % 2) * QuarterWidth, top = y + (quarter / 2) * QuarterHeight;
    int other = 0;
    for (int dy = 0; dy < QuarterHeight; ++dy) {
      for (int dx = 0; dx < QuarterWidth; ++dx) other += (PixelAt(left + dx, top + dy) & 15) != background;
    }
    if (4 * other >= QuarterWidth * QuarterHeight) filled |= 1 << quarter;
  }
  if (filled == 0) return {U' ', background, background};
  // Black behind, so that a terminal without colours shows the right shape.
  if (foreground == 0) return {quadrantGlyphs[15 - filled], background, foreground};
  return {quadrantGlyphs[filled], foreground, background};
}

// The title picture as text: its name in yellow on its second row, a brown
// rule on its third; the name of the program the picture shows.
constexpr std::u32string_view TitleText = U"S C H A C H";
constexpr uint8_t TitleColour = 14, TitleRuleColour = 6;

ViewCell TitleCell(int columnInPicture, int rowInPicture, int widthInCells) {
  const int textStart = (widthInCells - static_cast<int>(TitleText.size())) / 2;
  if (rowInPicture == 1 && columnInPicture >= textStart &&
      columnInPicture < textStart + static_cast<int>(TitleText.size()))
    return {TitleText[static_cast<std::size_t>(columnInPicture - textStart)], TitleColour, 0};
  if (rowInPicture == 2 && columnInPicture >= 2 && columnInPicture < widthInCells - 2)
    return {U'\u2500', TitleRuleColour, 0};
  return {U' ', 7, 0};
}

ViewCell FrameCell(int column, int row) {
  constexpr uint8_t frameColour = 15, labelColour = 7;
  if (row == LabelRow) {
    for (int file = 1; file <= 8; ++file) {
      if (column == SquareColumn(file) + 2) return {static_cast<char32_t>('a' + file - 1), labelColour, 0};
    }
    return {U' ', labelColour, 0};
  }
  const bool top = row == 1, bottom = row == FrameBottom;
  const bool left = column == 1, right = column == FrameRight;
  if (top) return {left ? U'\u250C' : right ? U'\u2510' : U'\u2500', frameColour, 0};
  if (bottom) return {left ? U'\u2514' : right ? U'\u2518' : U'\u2500', frameColour, 0};
  if (left && (row - 2) % SquareRows == 0)
    return {static_cast<char32_t>('8' - (row - 2) / SquareRows), labelColour, 0};
  return {U'\u2502', frameColour, 0};
}

ViewCell SquareCell(const SquareContent& content, int columnInSquare, int rowInSquare) {
  ViewCell cell{U' ', 15, content.darkSquare ? DarkSquareColour : LightSquareColour};
  const bool inToken =
      rowInSquare == 0 && columnInSquare >= TokenFirstColumn && columnInSquare <= TokenLastColumn;
  if (content.kind < 1 || content.kind > 6 || !inToken) return cell;
  cell.foreground = content.whitePiece ? BlackLetterColour : WhiteLetterColour;
  cell.background = content.whitePiece ? WhiteTokenColour : BlackTokenColour;
  if (columnInSquare == TokenLetterColumn)
    cell.glyph = static_cast<char32_t>((content.whitePiece ? whiteLetters : blackLetters)[content.kind]);
  return cell;
}

}  // namespace

bool IdentifySquare(int x, int y, const uint8_t* image, bool inverted, int& file, int& rank,
                    SquareContent& content) {
  if (x < SquareOriginX || y < SquareOriginY) return false;
  if ((x - SquareOriginX) % SquareWidth != 0 || (y - SquareOriginY) % SquareHeight != 0) return false;
  file = 1 + (x - SquareOriginX) / SquareWidth;
  rank = 8 - (y - SquareOriginY) / SquareHeight;
  if (file > 8 || rank < 1) return false;
  const int index = PieceImageIndex(image);
  if (index < 0) return false;
  // Image 2k as stored is a black piece on a dark square, inverted a white one
  // on a light square; image 2k+1 the other way round.
  content.kind = static_cast<uint8_t>(index / 2);
  content.darkSquare = !inverted;
  content.whitePiece = ((index % 2) == 1) != inverted;
  return true;
}

void TerminalView::Clear() {
  sequence = 0;
  textDrawn.fill(0);
  pixelsDrawn.fill(0);
  squareDrawn.fill(0);
  frameDrawn = 0;
  titleDrawn = 0;
}

void TerminalView::MarkPixels(int left, int top, int right, int bottom) {
  const int firstColumn = std::max(1, left / CellWidth + 1),
            lastColumn = std::min(TextColumns, right / CellWidth + 1);
  const int firstRow = std::max(1, top / CellHeight + 1),
            lastRow = std::min(TextRows, bottom / CellHeight + 1);
  ++sequence;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column)
      pixelsDrawn[CellIndex(column, row)] = sequence;
  }
}

void TerminalView::ImagePut(int x, int y, const uint8_t* image, bool inverted) {
  int file = 0, rank = 0;
  SquareContent content;
  if (IdentifySquare(x, y, image, inverted, file, rank, content)) {
    const int slot = (8 - rank) * 8 + (file - 1);
    squares[slot] = content;
    squareDrawn[slot] = ++sequence;
    return;
  }
  const ImageHeader header = ReadImageHeader(image);
  const int width = ImageWidth(header);
  if (width == 0 || header.rows == 0) return;
  MarkPixels(x, y, x + width - 1, y + header.rows - 1);
  if (IsTitlePicture(image) && !inverted) {
    titleDrawn = sequence;
    titleColumn = x / CellWidth + 1;
    titleRow = y / CellHeight + 1;
    titleWidth = (x + width - 1) / CellWidth + 2 - titleColumn;
  }
}

void TerminalView::RectangleDrawn(int left, int top, int right, int bottom) {
  if (left == FrameLeftPixel && top == FrameTopPixel && right == FrameRightPixel &&
      bottom == FrameBottomPixel) {
    frameDrawn = ++sequence;
    return;
  }
  MarkPixels(left, top, right, bottom);
}

void TerminalView::CellDrawn(int column, int row) { textDrawn[CellIndex(column, row)] = ++sequence; }

ViewCell TerminalView::Compose(int column, int row) const {
  const int index = CellIndex(column, row);
  uint32_t boardDrawn = 0;
  ViewCell boardCell;
  if (column <= FrameRight && row <= LabelRow) {
    const bool inSquares = column >= 2 && column < FrameRight && row >= 2 && row < FrameBottom;
    if (inSquares) {
      const int file = 1 + (column - 2) / SquareColumns, rankFromTop = (row - 2) / SquareRows;
      const int slot = rankFromTop * 8 + (file - 1);
      boardDrawn = squareDrawn[slot];
      boardCell = SquareCell(squares[slot], (column - 2) % SquareColumns, (row - 2) % SquareRows);
    } else {
      boardDrawn = frameDrawn;
      boardCell = FrameCell(column, row);
    }
  }
  const uint32_t text = textDrawn[index], pixels = pixelsDrawn[index];
  if (text == 0 && pixels == 0 && boardDrawn == 0) return ViewCell{};
  if (text > pixels && text > boardDrawn) {
    const TextCell& cell = TextAt(column, row);
    return {CodePageCharacter(cell.character), cell.colour, 0};
  }
  if (boardDrawn > pixels) return boardCell;
  if (pixels == titleDrawn) return TitleCell(column - titleColumn, row - titleRow, titleWidth);
  return QuadrantBlocks(column, row);
}

void TerminalView::ComposeAll(ViewGrid& grid) const {
  for (int row = 1; row <= TextRows; ++row) {
    for (int column = 1; column <= TextColumns; ++column) grid[CellIndex(column, row)] = Compose(column, row);
  }
}

}  // namespace chess::platform
