// The screen memory every device shares: the 640 x 480 frame buffer (one
// colour 0..15 per pixel) and the 80 x 30 text grid (what DrawCell last wrote
// into each cell).
#pragma once

#include <array>
#include <cstdint>

#include "platform/display.h"

namespace chess::platform {

struct TextCell {
  uint8_t character = ' ';
  uint8_t colour = 0;
};

inline std::array<uint8_t, ScreenWidth * ScreenHeight> frameBuffer{};
inline std::array<TextCell, TextColumns * TextRows> textGrid{};

inline uint8_t PixelAt(int x, int y) { return frameBuffer[y * ScreenWidth + x]; }
// The text cell (column, row), both from 1.
inline TextCell& TextAt(int column, int row) { return textGrid[(row - 1) * TextColumns + (column - 1)]; }

// Black frame buffer and blank text grid.
void ClearScreenMemory();

}  // namespace chess::platform
