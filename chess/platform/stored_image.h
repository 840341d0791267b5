// Reading the stored image format: 16-bit little-endian row count, bytes per
// plane row, last-byte mask, then planes 3, 2, 1, 0 with the rows top to
// bottom and the leftmost pixel of each byte in bit 7.
#pragma once

#include <cstddef>
#include <cstdint>

namespace chess::platform {

struct ImageHeader {
  int rows;
  int bytesPerRow;
  uint8_t lastByteMask;
};

inline ImageHeader ReadImageHeader(const uint8_t* image) {
  return {image[0] | (image[1] << 8), image[2], image[3]};
}

// Width in pixels: the full bytes of a row and the pixels of the last-byte mask
// up to its rightmost set bit.
int ImageWidth(const ImageHeader& header);

// Number of bytes of an image in this header's format.
inline std::size_t ImageSize(const ImageHeader& header) {
  return 4 + 4 * static_cast<std::size_t>(header.rows) * static_cast<std::size_t>(header.bytesPerRow);
}

}  // namespace chess::platform
