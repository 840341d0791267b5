// The stored image format of the picture files: row count (16-bit LE), bytes
// per plane row, mask of the last byte, then planes 3, 2, 1, 0, rows top to
// bottom, leftmost pixel in bit 7.
#pragma once

#include <cstdint>
#include <vector>

namespace pictures {

// A picture in colours 0..15, row by row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> colour;

  uint8_t At(int x, int y) const { return colour[static_cast<std::size_t>(y * width + x)]; }
};

// Encodes pixels with bytesPerRow bytes per plane row; pixels beyond the
// width are stored as colour 0.
std::vector<uint8_t> EncodeImage(const Pixels& pixels, int bytesPerRow, uint8_t lastByteMask);

}  // namespace pictures
