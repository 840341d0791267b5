// The graphics screen: 640 x 480 pixels in 16 colours with 80 x 30 text cells
// of 8 x 16 pixels over it. Everything above the platform draws through this.
#pragma once

#include <cstdint>

namespace chess::platform {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;
constexpr int TextColumns = 80;
constexpr int TextRows = 30;
constexpr int CellWidth = 8;
constexpr int CellHeight = 16;

// Switches to the graphics mode: the whole screen black, no text.
void SetVideoMode();

// Puts a stored image (row count, bytes per plane row, last-byte mask, then
// planes 3 to 0) with its top-left corner at (x, y); inverted draws colour
// 15 - c for c. Pixels outside the mask of a row's last byte are not drawn;
// drawing is clipped to the screen.
void PutImage(int x, int y, const uint8_t* image, bool inverted);

// Unfilled rectangle with corners (x0, y0) and (x1, y1), both included.
void DrawRectangle(int x0, int y0, int x1, int y1, uint8_t colour);

// Draws a code page 437 character into cell (column, row), both from 1, in
// colour on black; the whole cell is rewritten.
void DrawCell(int column, int row, uint8_t character, uint8_t colour);

// While muted, drawing leaves the frame buffer alone: the text grid and the
// device still see every change. For runs that never look at pixels.
void MutePixels(bool muted);

// Sounds the bell.
void Bell();

}  // namespace chess::platform
