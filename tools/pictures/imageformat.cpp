/*
 * Splits a picture with one colour value per pixel into four bit planes behind a four-byte header.
 */
#include "imageformat.h"

namespace pictures {

std::vector<uint8_t> EncodeImage(const Pixels& pixels, int bytesPerRow, uint8_t lastByteMask) {
  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(pixels.height & 0xFF));
  out.push_back(static_cast<uint8_t>(pixels.height >> 8));
  out.push_back(static_cast<uint8_t>(bytesPerRow));
  out.push_back(lastByteMask);
  for (int plane = 3; plane >= 0; --plane) {
    for (int y = 0; y < pixels.height; ++y) {
      for (int byte = 0; byte < bytesPerRow; ++byte) {
        uint8_t bits = 0;
        for (int bit = 0; bit < 8; ++bit) {
          const int x = 8 * byte + bit;
          // The width test keeps At from reading into the next row. Colour 5 sets bits in planes 2
          // and 0; x = 10 falls in byte 1 as 0x20.
          if (x < pixels.width && (pixels.At(x, y) >> plane & 1) != 0)
            bits |= static_cast<uint8_t>(0x80 >> bit);
        }
        out.push_back(bits);
      }
    }
  }
  return out;
}

}  // namespace pictures
