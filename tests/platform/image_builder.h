// Builds images in the stored format from a colour per pixel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace chess::platform::testing {

// The header holds the row count, low byte first, the bytes per row and the mask, which is stored
// but not applied to the pixels. Four bit planes follow, highest colour bit first.
inline std::vector<uint8_t> MakeImage(int rows, int bytesPerRow, uint8_t lastByteMask,
                                      const std::function<uint8_t(int x, int y)>& colour) {
  const int planeSize = rows * bytesPerRow;
  std::vector<uint8_t> image(4 + 4 * planeSize, 0);
  image[0] = static_cast<uint8_t>(rows & 0xFF);
  image[1] = static_cast<uint8_t>(rows >> 8);
  image[2] = static_cast<uint8_t>(bytesPerRow);
  image[3] = lastByteMask;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < bytesPerRow * 8; ++x) {
      const uint8_t c = colour(x, y);
      for (int plane = 0; plane < 4; ++plane) {
        // Colour 1 at x 10, y 0 sets bit 0x20 in byte 1 of the last plane.
        if (c & (1 << plane)) image[4 + (3 - plane) * planeSize + y * bytesPerRow + x / 8] |= 0x80 >> (x % 8);
      }
    }
  }
  return image;
}

}  // namespace chess::platform::testing
