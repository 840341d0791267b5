/*
 * Draws into the shared frame buffer and text grid, then notifies the active device, which may
 * read that memory and so must be told last. While pixels are muted the frame buffer is skipped,
 * but the grid and the notifications go on. The cellIntact marks let DrawCell avoid repainting an
 * unchanged character; images and rectangles clear all of them, since they may paint over any
 * cell.
 */
#include "platform/display.h"

#include <algorithm>
#include <array>

#include "platform/device.h"
#include "platform/font8x16.h"
#include "platform/image_stores.h"
#include "platform/screen_memory.h"
#include "platform/stored_image.h"

namespace chess::platform {

namespace {

// Per text cell: its pixels are exactly the glyph of the text grid's entry,
// so rewriting the same character in the same colour changes nothing. Every
// other write to the frame buffer clears the marks.
std::array<bool, TextColumns * TextRows> cellIntact{};

bool pixelsMuted = false;

}  // namespace

void MutePixels(bool muted) {
  pixelsMuted = muted;
  // Muted text changes the grid but not the pixels. If a cell showing A kept its mark while B was
  // written muted, a later B would count as painted and A would stay visible.
  cellIntact.fill(false);
}

void ClearScreenMemory() {
  frameBuffer.fill(0);
  textGrid.fill(TextCell{});
  cellIntact.fill(false);
}

int ImageWidth(const ImageHeader& header) {
  if (header.bytesPerRow == 0) return 0;
  int lastPixels = 0;
  for (int bit = 0; bit < 8; ++bit) {
    // The rightmost set bit decides: mask 0xE0 gives 3 pixels, so a row of 3 bytes is 2 * 8 + 3 =
    // 19 pixels wide.
    if (header.lastByteMask & (0x80 >> bit)) lastPixels = bit + 1;
  }
  return (header.bytesPerRow - 1) * 8 + lastPixels;
}

void SetVideoMode() {
  ClearScreenMemory();
  ActiveDevice().ScreenCleared();
}

// Plane bytes beyond the end of the image's store read as 0, so a corrupt
// header cannot make the put read outside the program's memory.
void PutImage(int x, int y, const uint8_t* image, bool inverted) {
  const std::size_t available = ImageBytesAvailable(image);
  // The header takes 4 bytes; with fewer there is nothing to read, and the device is not told
  // either.
  if (available < 4) return;
  if (pixelsMuted) {
    ActiveDevice().ImagePut(x, y, image, inverted);
    return;
  }
  const ImageHeader header = ReadImageHeader(image);
  const std::size_t planeSize = static_cast<std::size_t>(header.rows) * header.bytesPerRow;
  // Exclusive or with 15 gives 15 - c for a 4-bit colour: 3 becomes 12.
  const uint8_t flip = inverted ? 15 : 0;
  cellIntact.fill(false);
  // Rows off the screen are skipped: y = -5 starts at row 5, and 20 rows at y = 470 stop after 10.
  const int firstRow = std::max(0, -y);
  const int lastRow = std::min(header.rows, ScreenHeight - y);
  for (int row = firstRow; row < lastRow; ++row) {
    for (int column = 0; column < header.bytesPerRow; ++column) {
      const bool lastByte = column == header.bytesPerRow - 1;
      uint8_t planes[4];
      for (int plane = 0; plane < 4; ++plane) {
        // Plane 3 is stored first, right after the header. With 8 rows of 2 bytes a plane takes 16
        // bytes, so plane 0 starts at 4 + 3 * 16 = 52.
        std::size_t offset =
            4 + (3 - plane) * planeSize + static_cast<std::size_t>(row) * header.bytesPerRow + column;
        planes[plane] = offset < available ? image[offset] : 0;
      }
      for (int bit = 0; bit < 8; ++bit) {
        const uint8_t pixelBit = 0x80 >> bit;
        if (lastByte && !(header.lastByteMask & pixelBit)) continue;
        const int px = x + column * 8 + bit;
        if (px < 0 || px >= ScreenWidth) continue;
        uint8_t colour = 0;
        for (int plane = 0; plane < 4; ++plane) {
          // The plane number is the colour bit: a pixel set in planes 0 and 2 has colour 5.
          if (planes[plane] & pixelBit) colour |= 1 << plane;
        }
        frameBuffer[(y + row) * ScreenWidth + px] = colour ^ flip;
      }
    }
  }
  ActiveDevice().ImagePut(x, y, image, inverted);
}

namespace {

void PlotClipped(int x, int y, uint8_t colour) {
  if (x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight) frameBuffer[y * ScreenWidth + x] = colour;
}

}  // namespace

void DrawRectangle(int x0, int y0, int x1, int y1, uint8_t colour) {
  const int left = std::min(x0, x1), right = std::max(x0, x1);
  const int top = std::min(y0, y1), bottom = std::max(y0, y1);
  colour &= 15;
  if (pixelsMuted) {
    ActiveDevice().RectangleDrawn(left, top, right, bottom);
    return;
  }
  cellIntact.fill(false);
  // The limits keep far-off corners from causing long loops. PlotClipped still tests the fixed
  // coordinate, so an edge outside the screen is dropped and not moved to the border.
  for (int x = std::max(left, 0); x <= std::min(right, ScreenWidth - 1); ++x) {
    PlotClipped(x, top, colour);
    PlotClipped(x, bottom, colour);
  }
  for (int y = std::max(top, 0); y <= std::min(bottom, ScreenHeight - 1); ++y) {
    PlotClipped(left, y, colour);
    PlotClipped(right, y, colour);
  }
  ActiveDevice().RectangleDrawn(left, top, right, bottom);
}

void DrawCell(int column, int row, uint8_t character, uint8_t colour) {
  if (column < 1 || column > TextColumns || row < 1 || row > TextRows) return;
  colour &= 15;
  TextCell& cell = TextAt(column, row);
  bool& intact = cellIntact[(row - 1) * TextColumns + (column - 1)];
  // The pixels are already right, but the device still hears of the write.
  if (intact && cell.character == character && cell.colour == colour) {
    ActiveDevice().CellDrawn(column, row);
    return;
  }
  cell = TextCell{character, colour};
  // The mark stays false here, so the first unmuted write to this cell paints it.
  if (pixelsMuted) {
    ActiveDevice().CellDrawn(column, row);
    return;
  }
  intact = true;
  const auto& glyph = font8x16[character];
  for (int line = 0; line < CellHeight; ++line) {
    // Cell (3, 2) starts at pixel x = 16, y = 16, which is index 16 * 640 + 16 = 10256.
    uint8_t* pixel = &frameBuffer[((row - 1) * CellHeight + line) * ScreenWidth + (column - 1) * CellWidth];
    for (int bit = 0; bit < CellWidth; ++bit) pixel[bit] = (glyph[line] & (0x80 >> bit)) ? colour : 0;
  }
  ActiveDevice().CellDrawn(column, row);
}

void Bell() { ActiveDevice().Bell(); }

}  // namespace chess::platform
