// Compares a window captured with xwd against the 640 x 480 picture the
// headless device wrote: the window must show each pixel as a square of the
// whole scale factor, centred, black around it.
// Usage: capture_compare <window.xwd> <expected.png> [--factor N] [--save window.png]
// Exit status 0 when they agree, 1 when not, 2 on unreadable input.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int Width = 640;
constexpr int Height = 480;

struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, rows top to bottom
  // Does no bounds check. The cast comes first so that the product is computed in size_t; in a
  // picture 640 wide, At(2, 1) starts at byte (640 + 2) * 3 = 1926.
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

// The caller must make sure that offset + 3 is inside the buffer. The bytes are cast before the
// shift because they would otherwise be promoted to signed int, where a high byte of 0x80 or more
// does not fit.
uint32_t BigEndian32(const std::vector<uint8_t>& bytes, std::size_t offset) {
  return static_cast<uint32_t>(bytes[offset]) << 24 | static_cast<uint32_t>(bytes[offset + 1]) << 16 |
         static_cast<uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

// One colour channel of the pixels: where it stands and how wide it is.
struct Channel {
  int shift = 0;
  uint32_t bits = 0;
  // Mask 0xFF00 gives shift 8 and bits 0xFF. A zero mask has to return early, since the loop below
  // looks for a set bit and would find none.
  explicit Channel(uint32_t mask) {
    if (mask == 0) return;
    while (((mask >> shift) & 1) == 0) ++shift;
    bits = mask >> shift;
  }
  // The channel of a pixel widened to 8 bits.
  uint8_t Of(uint32_t pixel) const {
    // Scales by the channel's largest value, so full intensity becomes 255 at any width: with 5
    // bits, 31 gives 255 and 16 gives 16 * 255 / 31 = 131. A channel without a mask reads as 0 and
    // never reaches the division.
    return bits == 0 ? 0 : static_cast<uint8_t>(((pixel >> shift) & bits) * 255 / bits);
  }
};

// Reads a TrueColor ZPixmap dump as xwd writes it (header fields big-endian,
// pixels in the byte order the header gives).
bool ReadXwd(const char* path, Picture& picture) {
  std::ifstream file(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // Also catches a file that could not be opened, which leaves the buffer empty. The last field
  // read, index 19, ends at byte 80, so the header reads below stay inside the buffer.
  if (bytes.size() < 100) return false;
  // Indices of 32-bit header words, not byte offsets; field() multiplies them by 4.
  enum Field {
    HeaderSize = 0,
    Format = 2,
    PictureWidth = 4,
    PictureHeight = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColourCount = 19
  };
  auto field = [&](int index) { return BigEndian32(bytes, static_cast<std::size_t>(index) * 4); };
  const uint32_t bitsPerPixel = field(BitsPerPixel);
  if (field(Format) != 2 || (bitsPerPixel != 24 && bitsPerPixel != 32)) return false;
  picture.width = static_cast<int>(field(PictureWidth));
  picture.height = static_cast<int>(field(PictureHeight));
  // The pixels follow the header, whose stated size includes the window name, and a colour table
  // of 12 bytes an entry.
  const std::size_t start = field(HeaderSize) + static_cast<std::size_t>(field(ColourCount)) * 12;
  const std::size_t lineBytes = field(BytesPerLine);
  const std::size_t pixelBytes = bitsPerPixel / 8;
  // Rows may be padded, so lineBytes can exceed the width in pixels times their size but not fall
  // below it. The sign tests come first because a huge unsigned size turns negative in the int and
  // must not reach the products.
  if (picture.width <= 0 || picture.height <= 0 || lineBytes < picture.width * pixelBytes ||
      start + lineBytes * picture.height > bytes.size())
    return false;
  const bool mostFirst = field(ByteOrder) == 1;
  const Channel red(field(RedMask)), green(field(GreenMask)), blue(field(BlueMask));
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* p = &bytes[start + y * lineBytes + x * pixelBytes];
      uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        // Places each byte by its significance: for 3-byte pixels the shifts run 16, 8, 0 when the
        // most significant byte comes first, and 0, 8, 16 otherwise.
        const std::size_t shift = 8 * (mostFirst ? pixelBytes - 1 - i : i);
        pixel |= static_cast<uint32_t>(p[i]) << shift;
      }
      uint8_t* out = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
      out[0] = red.Of(pixel);
      out[1] = green.Of(pixel);
      out[2] = blue.Of(pixel);
    }
  }
  return true;
}

bool ReadPng(const char* path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path) == 0) return false;
  // Asks libpng to convert to 8-bit RGB whatever the file holds. It must be set before
  // PNG_IMAGE_SIZE, which computes the buffer size from the format.
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  const bool read = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return read;
}

bool WritePng(const char* path, const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  const bool written = png_image_write_to_file(&image, path, 0, picture.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: capture_compare <window.xwd> <expected.png> [--factor N] [--save out.png]\n");
    return 2;
  }
  int wantedFactor = 0;
  const char* save = nullptr;
  // Options are taken as name and value pairs; a factor of 0 means that none is demanded.
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--factor") == 0) wantedFactor = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--save") == 0) save = argv[i + 1];
  }
  Picture window, expected;
  if (!ReadXwd(argv[1], window)) {
    std::fprintf(stderr, "%s: not a TrueColor window dump\n", argv[1]);
    return 2;
  }
  if (!ReadPng(argv[2], expected) || expected.width != Width || expected.height != Height) {
    std::fprintf(stderr, "%s: not a 640 x 480 PNG\n", argv[2]);
    return 2;
  }
  // Written before any comparison, so the picture is there even when the exit status is 1.
  if (save != nullptr && !WritePng(save, window)) {
    std::fprintf(stderr, "cannot write %s\n", save);
    return 2;
  }
  // The smaller of the two whole quotients: 1390 x 1000 gives min(2, 2) = 2. A window smaller than
  // the picture still counts as factor 1; its margins then turn negative and only the visible
  // middle is compared.
  const int factor = std::max(1, std::min(window.width / Width, window.height / Height));
  if (wantedFactor != 0 && factor != wantedFactor) {
    std::printf("window %d x %d: factor %d, not %d\n", window.width, window.height, factor, wantedFactor);
    return 1;
  }
  // For 1390 x 1000 at factor 2 the margins are (1390 - 1280) / 2 = 55 and (1000 - 960) / 2 = 20.
  // An odd pixel left over falls to the right or bottom.
  const int left = (window.width - Width * factor) / 2;
  const int top = (window.height - Height * factor) / 2;
  static constexpr uint8_t black[3] = {0, 0, 0};
  long long wrong = 0;
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const int px = x - left, py = y - top;
      // The sign tests are needed because integer division rounds towards zero: px = -1 at factor
      // 2 would otherwise map to column 0 instead of the black border.
      const bool inside = px >= 0 && py >= 0 && px < Width * factor && py < Height * factor;
      const uint8_t* want = inside ? expected.At(px / factor, py / factor) : black;
      const uint8_t* got = window.At(x, y);
      if (std::memcmp(want, got, 3) == 0) continue;
      // Counts each differing pixel but prints just the first five.
      if (wrong++ < 5) {
        std::printf("window pixel (%d, %d) is %02X%02X%02X, expected %02X%02X%02X\n", x, y, got[0], got[1],
                    got[2], want[0], want[1], want[2]);
      }
    }
  }
  std::printf("window %d x %d, factor %d, picture at (%d, %d): %lld pixels differ\n", window.width,
              window.height, factor, left, top, wrong);
  return wrong == 0 ? 0 : 1;
}
