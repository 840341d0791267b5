// PNG snapshots of the headless device's frame buffer; the only part of the
// platform layer that needs libpng.
#include <png.h>

#include <vector>

#include "platform/headless/headless.h"
#include "platform/screen_memory.h"
#include "platform/vga_palette.h"

namespace chess::platform::headless {

bool WritePng(const std::string& path) {
  std::vector<uint8_t> rgb(static_cast<std::size_t>(ScreenWidth) * ScreenHeight * 3);
  for (std::size_t i = 0; i < frameBuffer.size(); ++i) {
    const Rgb& colour = vgaPalette[frameBuffer[i] & 15];
    rgb[3 * i] = colour.red;
    rgb[3 * i + 1] = colour.green;
    rgb[3 * i + 2] = colour.blue;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = ScreenWidth;
  image.height = ScreenHeight;
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace chess::platform::headless
