// The start position against a reference picture. Set
// CHESS_UPDATE_SNAPSHOT=1 to write a new reference into tests/screen/data.
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "board/position.h"
#include "platform/headless/headless.h"
#include "screen/pictures.h"
#include "screen_fixture.h"

namespace chess {
namespace {

namespace headless = platform::headless;

// Pixels lie row by row without padding, three bytes each.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// Decodes a PNG into 8-bit RGB; false when the file cannot be read.
bool ReadPng(const std::string& path, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  // The format must be set between the two read calls: PNG_IMAGE_SIZE depends on it, and the
  // finishing call converts the file's own format to it.
  image.format = PNG_FORMAT_RGB;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  // Row stride 0 means tightly packed rows, which the index calculation in the test relies on.
  const bool ok = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

class SnapshotTest : public screentest::ScreenTest {};

TEST_F(SnapshotTest, StartPositionMatchesTheReference) {
  ClearBoard();
  SetStartPosition();
  DrawBoard();
  ShowVersion("1.24a");

  const std::string reference = std::string(SCREEN_TEST_DATA) + "/start_position.png";
  // The process id keeps test processes running at the same time from overwriting each other's
  // picture.
  const std::string current = (std::filesystem::temp_directory_path() /
                               ("screen_tests_start_position_" + std::to_string(getpid()) + ".png"))
                                  .string();
  ASSERT_TRUE(headless::WritePng(current));
  const char* update = std::getenv("CHESS_UPDATE_SNAPSHOT");
  // Only the exact value "1" rewrites the reference. The test then counts as skipped, because
  // comparing a picture with itself would prove nothing.
  if (update != nullptr && std::string(update) == "1") {
    ASSERT_TRUE(headless::WritePng(reference));
    GTEST_SKIP() << "reference written to " << reference;
  }

  Picture expected, actual;
  ASSERT_TRUE(ReadPng(reference, expected)) << reference;
  ASSERT_TRUE(ReadPng(current, actual));
  std::remove(current.c_str());
  // These checks have to stop the test: the loop indexes both buffers with the size of the actual
  // picture and would read past the end of a smaller reference.
  ASSERT_EQ(expected.width, actual.width);
  ASSERT_EQ(expected.height, actual.height);
  int wrong = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      // Byte offset of the red value; in a picture 10 pixels wide, pixel (2, 1) starts at 3 * 12 =
      // 36.
      const std::size_t at = 3 * static_cast<std::size_t>(y * actual.width + x);
      if (expected.rgb[at] != actual.rgb[at] || expected.rgb[at + 1] != actual.rgb[at + 1] ||
          expected.rgb[at + 2] != actual.rgb[at + 2]) {
        // The old count is 0 just once, so the first difference in row order is kept for the
        // message while counting goes on.
        if (wrong++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first differing pixel at (" << firstX << ", " << firstY
                      << "); CHESS_UPDATE_SNAPSHOT=1 rewrites the reference";
}

}  // namespace
}  // namespace chess
