/*
 * Checks the drawing calls on the headless device by reading back single pixels, text rows, cell
 * colours and the bell count. The screen is shared by the whole process, so the fixture reinstalls
 * the device before each test, and the expected background is colour 0. MakeImage builds the
 * pictures in memory from a row count, a width in bytes, a mask and a colour function; they are
 * drawn at pixel positions, while text goes to cells counted from 1.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "image_builder.h"
#include "platform/display.h"
#include "platform/font8x16.h"
#include "platform/headless/headless.h"

namespace chess::platform {
namespace {

using testing::MakeImage;

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override { headless::Use(); }
};

// 2 bytes per row, mask 0xF0: 12 pixels wide; colour (x + 3 y) mod 16.
uint8_t Pattern(int x, int y) { return static_cast<uint8_t>((x + 3 * y) % 16); }

TEST_F(DisplayTest, PutImageDrawsStoredAndInvertedWithinTheMask) {
  const auto image = MakeImage(3, 2, 0xF0, Pattern);
  PutImage(100, 50, image.data(), false);
  PutImage(200, 50, image.data(), true);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The loop covers all 16 columns of the two bytes, so the four masked-out ones must stay 0
      // in both copies. At x = 11, y = 2 the pattern gives (11 + 6) mod 16 = 1, which the inverted
      // copy shows as 15 - 1 = 14.
      const bool inside = x < 12;
      EXPECT_EQ(headless::Pixel(100 + x, 50 + y), inside ? Pattern(x, y) : 0) << x << "," << y;
      EXPECT_EQ(headless::Pixel(200 + x, 50 + y), inside ? 15 - Pattern(x, y) : 0) << x << "," << y;
    }
  }
  EXPECT_EQ(headless::Pixel(100, 53), 0);
}

TEST_F(DisplayTest, PixelsOutsideTheMaskKeepWhatWasThere) {
  DrawRectangle(0, 0, 639, 479, 9);
  // Mask 0x81 sets only the outer bits of the byte: pixels 0 and 7 take colour 4, while 1 to 6
  // keep the 9 beneath.
  const auto image = MakeImage(1, 1, 0x81, [](int, int) { return uint8_t{4}; });
  PutImage(0, 0, image.data(), false);
  EXPECT_EQ(headless::Pixel(0, 0), 4);
  EXPECT_EQ(headless::Pixel(1, 0), 9);
  EXPECT_EQ(headless::Pixel(7, 0), 4);
}

TEST_F(DisplayTest, PutImageIsClippedAtEveryEdge) {
  const auto image = MakeImage(4, 1, 0xFF, [](int, int) { return uint8_t{12}; });
  // The image is 8 pixels wide and 4 high. At (-4, -2) only x 0 to 3 and y 0 to 1 remain visible;
  // at (636, 478) only the last four columns and two rows.
  PutImage(-4, -2, image.data(), false);
  PutImage(636, 478, image.data(), false);
  EXPECT_EQ(headless::Pixel(0, 0), 12);
  EXPECT_EQ(headless::Pixel(3, 1), 12);
  EXPECT_EQ(headless::Pixel(4, 0), 0);
  EXPECT_EQ(headless::Pixel(0, 2), 0);
  EXPECT_EQ(headless::Pixel(639, 479), 12);
  EXPECT_EQ(headless::Pixel(635, 479), 0);
  PutImage(5000, -5000, image.data(), true);  // wholly off the screen: nothing, no crash
}

TEST_F(DisplayTest, RectangleIsUnfilledAndClipped) {
  DrawRectangle(390, 294, 5, 5, 15);  // corners in any order
  EXPECT_EQ(headless::Pixel(5, 5), 15);
  EXPECT_EQ(headless::Pixel(390, 294), 15);
  EXPECT_EQ(headless::Pixel(200, 5), 15);
  EXPECT_EQ(headless::Pixel(5, 200), 15);
  EXPECT_EQ(headless::Pixel(6, 6), 0);
  EXPECT_EQ(headless::Pixel(4, 5), 0);
  // All four sides lie off the screen. Clipping must drop them, not move them to the edge, so the
  // corner pixels stay 0.
  DrawRectangle(-10, -10, 700, 500, 2);
  EXPECT_EQ(headless::Pixel(0, 0), 0);
  EXPECT_EQ(headless::Pixel(639, 0), 0);
}

TEST_F(DisplayTest, DrawCellRewritesTheWholeCellAndTheTextGrid) {
  const auto white = MakeImage(16, 1, 0xFF, [](int, int) { return uint8_t{7}; });
  // Cells are 8 by 16 pixels, so column 2, row 2 begins at (8, 16). The grey beneath proves that
  // DrawCell also writes the unset bits of the glyph, as colour 0.
  PutImage(8, 16, white.data(), false);  // cell (2, 2) all grey
  DrawCell(2, 2, 'A', 14);
  const auto& glyph = font8x16['A'];
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      EXPECT_EQ(headless::Pixel(8 + x, 16 + y), (glyph[y] & (0x80 >> x)) ? 14 : 0);
    }
  }
  EXPECT_EQ(headless::RowText(2).substr(0, 3), " A ");
  EXPECT_EQ(headless::CellColour(2, 2), 14);
  DrawCell(80, 30, 0x81, 10);  // the last cell is writable
  EXPECT_EQ(headless::RowText(30)[79], '\x81');
  DrawCell(81, 1, 'X', 15);  // outside the grid: ignored
  DrawCell(0, 1, 'X', 15);
  EXPECT_EQ(headless::RowText(1), std::string(80, ' '));
}

TEST_F(DisplayTest, FontHasTheCharactersTheProgramWrites) {
  auto blank = [](uint8_t c) {
    for (uint8_t row : font8x16[c]) {
      if (row != 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(blank(' '));
  for (int c = 33; c <= 126; ++c) EXPECT_FALSE(blank(static_cast<uint8_t>(c))) << c;
  for (uint8_t c : {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1, 0xC4, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9, 0xCD, 0xBA})
    EXPECT_FALSE(blank(c)) << int(c);
}

TEST_F(DisplayTest, SetVideoModeClearsAndUseStartsClean) {
  DrawCell(5, 5, 'Z', 15);
  Bell();
  EXPECT_EQ(headless::BellCount(), 1);
  SetVideoMode();
  EXPECT_EQ(headless::RowText(5), std::string(80, ' '));
  EXPECT_EQ(headless::Pixel(35, 70), 0);
  headless::Use();
  EXPECT_EQ(headless::BellCount(), 0);
}

TEST_F(DisplayTest, WritePngWritesAFile) {
  DrawRectangle(0, 0, 10, 10, 15);
  const std::string path = ::testing::TempDir() + "platform_snapshot_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(headless::WritePng(path));
  FILE* file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  unsigned char signature[8] = {};
  EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
  std::fclose(file);
  std::remove(path.c_str());
  EXPECT_EQ(signature[1], 'P');
  EXPECT_FALSE(headless::WritePng("/nonexistent-folder/x.png"));
}

}  // namespace
}  // namespace chess::platform
