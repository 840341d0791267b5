/*
 * Draws through the public display functions and checks what a terminal view makes of it.
 * ViewDevice hands each drawing notice to a TerminalView; tests then read single cells with
 * Compose, or compose a whole grid and let RenderChanges turn the differences into escape
 * sequences. The piece store, the active device and the title registration are shared by the
 * process, so SetUp fills and registers the store before anything is drawn and TearDown returns to
 * headless. Legibility is measured against the palette models in terminal_palettes.h.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "image_builder.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/image_stores.h"
#include "platform/terminal/terminal_output.h"
#include "platform/terminal/terminal_view.h"
#include "platform/utf8.h"
#include "terminal_palettes.h"

namespace chess::platform {
namespace {

// Headless keys, and a terminal view of everything drawn.
class ViewDevice : public Device {
 public:
  void ScreenCleared() override { view.Clear(); }
  void ImagePut(int x, int y, const uint8_t* image, bool inverted) override {
    view.ImagePut(x, y, image, inverted);
  }
  void RectangleDrawn(int l, int t, int r, int b) override { view.RectangleDrawn(l, t, r, b); }
  void CellDrawn(int column, int row) override { view.CellDrawn(column, row); }
  bool KeyWaiting() override { return false; }
  uint8_t ReadKey() override { return 0; }
  TerminalView view;
};

// A piece image store as the screen module keeps one: 14 slots of 1012 bytes.
constexpr int PieceImageSize = 1012;
constexpr int PieceImageCount = 14;
std::array<uint8_t, PieceImageCount * PieceImageSize> pieceImages{};

const uint8_t* PieceImage(int index) { return pieceImages.data() + index * PieceImageSize; }

class TerminalViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Use();
    // Fourteen different 48 x 36 images in the store.
    for (int i = 0; i < PieceImageCount; ++i) {
      // Adding i makes the patterns differ: pixel (0, 0) has colour i, so an image can be told
      // from the others by its bytes.
      const auto image =
          testing::MakeImage(36, 7, 0x00, [i](int x, int y) { return uint8_t((x * y + i) % 16); });
      std::copy(image.begin(), image.end(), pieceImages.begin() + i * PieceImageSize);
    }
    RegisterPieceImages(pieceImages, PieceImageSize);
    // Activated before SetVideoMode, so that the clearing reaches this view.
    Activate(device);
    SetVideoMode();
  }
  // Runs before the member device is destroyed, so the active device is replaced while it still
  // exists.
  void TearDown() override { headless::Use(); }

  ViewCell At(int column, int row) const { return device.view.Compose(column, row); }

  ViewDevice device;
};

TEST_F(TerminalViewTest, BoardSquaresShowPieceTokensOnSquareColours) {
  DrawRectangle(5, 5, 390, 294, 15);
  // Squares are 48 x 36 pixels from (6, 6), rank 8 at the top: x 198 is (198 - 6) / 48 = 4 files
  // past a, and y 258 is 7 ranks below the eighth, which gives e1. Inverting an image swaps both
  // the piece colour and the square colour, so image 13 serves for a white king on dark and a
  // black one on light.
  PutImage(198, 258, PieceImage(13), false);  // white king e1, dark square
  PutImage(198, 6, PieceImage(13), true);     // black king e8, light square
  PutImage(6, 258, PieceImage(1), false);     // empty a1
  PutImage(342, 258, PieceImage(0), true);    // empty h1
  PutImage(54, 222, PieceImage(2), true);     // white pawn b2, light square
  PutImage(294, 42, PieceImage(10), false);   // black queen g7, dark square
  struct Case {
    int column, row;
    ViewCell cell;
  };
  // The letter sits third in its square with a token cell on either side, on the square's upper
  // row; the other cells, and the row below, keep the square's colour.
  const Case cases[] = {
      {SquareColumn(5) + 2, SquareRow(1), {U'K', BlackLetterColour, WhiteTokenColour}},
      {SquareColumn(5) + 1, SquareRow(1), {U' ', BlackLetterColour, WhiteTokenColour}},
      {SquareColumn(5) + 3, SquareRow(1), {U' ', BlackLetterColour, WhiteTokenColour}},
      {SquareColumn(5) + 4, SquareRow(1), {U' ', 15, DarkSquareColour}},
      {SquareColumn(5), SquareRow(1), {U' ', 15, DarkSquareColour}},
      {SquareColumn(5) + 2, SquareRow(1) + 1, {U' ', 15, DarkSquareColour}},
      {SquareColumn(5) + 2, SquareRow(8), {U'k', WhiteLetterColour, BlackTokenColour}},
      {SquareColumn(5) + 1, SquareRow(8), {U' ', WhiteLetterColour, BlackTokenColour}},
      {SquareColumn(1) + 2, SquareRow(1), {U' ', 15, DarkSquareColour}},
      {SquareColumn(8) + 5, SquareRow(1) + 1, {U' ', 15, LightSquareColour}},
      {SquareColumn(2) + 2, SquareRow(2), {U'B', BlackLetterColour, WhiteTokenColour}},
      {SquareColumn(7) + 2, SquareRow(7), {U'd', WhiteLetterColour, BlackTokenColour}},
      {1, 1, {U'\u250C', 15, 0}},
      {FrameRight, FrameBottom, {U'\u2518', 15, 0}},
      {1, SquareRow(1), {U'1', 7, 0}},
      {SquareColumn(1) + 2, LabelRow, {U'a', 7, 0}},
      {SquareColumn(3) + 2, SquareRow(4), {U' ', 7, 0}},  // never drawn: blank
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.column, c.row), c.cell) << c.column << "," << c.row;
}

// Every piece letter against what it stands on, on each terminal's palette in
// both colour modes; White upper case, Black lower case.
TEST_F(TerminalViewTest, EveryPieceLetterHasContrastOnEveryPalette) {
  constexpr double MinimumContrast = 4.5;
  constexpr int a1X = 6, b1X = 54, rank1Y = 258;  // a1 dark, b1 light
  for (int kind = 1; kind <= 6; ++kind) {
    for (const bool white : {true, false}) {
      for (const bool dark : {true, false}) {
        // Dark squares as stored: 2k black, 2k+1 white; light squares inverted the other way round.
        const int image = 2 * kind + (white == dark ? 1 : 0);
        // A white pawn on light has kind 1 and white != dark, so image 2, stored as black on dark,
        // is drawn inverted. Black on light takes image 3 inverted.
        PutImage(dark ? a1X : b1X, rank1Y, PieceImage(image), !dark);
        const ViewCell cell = At(SquareColumn(dark ? 1 : 2) + 2, SquareRow(1));
        const char letter = " BSLTDK"[kind];
        EXPECT_EQ(cell.glyph, static_cast<char32_t>(white ? letter : letter - 'A' + 'a'));
        for (const testing::TerminalModel& terminal : testing::terminalModels) {
          const double ansi =
              testing::ContrastRatio(testing::ShownAnsi(terminal, AnsiColour(cell.foreground), false),
                                     testing::ShownAnsi(terminal, AnsiColour(cell.background), true));
          const double trueColour =
              testing::ContrastRatio(testing::ShownTrueColour(terminal, TrueColour(cell.foreground), false),
                                     testing::ShownTrueColour(terminal, TrueColour(cell.background), true));
          const auto where = ::testing::Message()
                             << terminal.name << ": " << (white ? "white " : "black ") << letter << " on a "
                             << (dark ? "dark" : "light") << " square";
          EXPECT_GE(ansi, MinimumContrast) << where << " in 16 colours";
          EXPECT_GE(trueColour, MinimumContrast) << where << " in 24-bit colour";
        }
      }
    }
  }
}

// A non-empty NO_COLOR or a dumb terminal outranks COLORTERM, and a COLORTERM of "yes" is not
// enough for 24-bit colour. nullptr stands for an unset variable.
TEST(TerminalColourMode, FollowsTheEnvironment) {
  struct Case {
    const char *noColor, *term, *colorTerm;
    ColourMode mode;
  };
  const Case cases[] = {
      {nullptr, "xterm", nullptr, ColourMode::Ansi16},
      {nullptr, "xterm-256color", "truecolor", ColourMode::TrueColour},
      {nullptr, nullptr, "24bit", ColourMode::TrueColour},
      {nullptr, "xterm", "yes", ColourMode::Ansi16},
      {"1", "xterm", "truecolor", ColourMode::Monochrome},
      {"", "xterm", "truecolor", ColourMode::TrueColour},  // an empty NO_COLOR counts as unset
      {nullptr, "dumb", "truecolor", ColourMode::Monochrome},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ColourModeFor(c.noColor, c.term, c.colorTerm), c.mode)
        << (c.noColor ? c.noColor : "-") << " " << (c.term ? c.term : "-") << " "
        << (c.colorTerm ? c.colorTerm : "-");
  }
}

TEST_F(TerminalViewTest, WithoutColourNoColourIsWrittenAndDarkSquaresAreShaded) {
  DrawRectangle(5, 5, 390, 294, 15);
  PutImage(198, 258, PieceImage(13), false);  // white king e1, dark square
  DrawCell(2, 20, 'W', 13);
  ViewGrid wanted, shown;
  // An invalidated grid matches no wanted cell, so the first rendering writes the whole screen.
  InvalidateGrid(shown);
  device.view.ComposeAll(wanted);
  std::string out;
  RenderChanges(wanted, shown, ColourMode::Monochrome, out);
  // Colour escapes end in 'm', and no text on this screen contains that letter, so one search
  // covers them all.
  EXPECT_EQ(out.find('m'), std::string::npos) << "a colour escape was written";
  // e1: one shaded cell, the token " K ", two shaded cells.
  std::string shade;
  AppendUtf8(shade, DarkSquareShade);
  const std::string darkSquareRow = shade + " K " + shade + shade;
  EXPECT_NE(out.find(darkSquareRow), std::string::npos);
}

TEST_F(TerminalViewTest, ACopyOfAPieceImageIsRecognisedByItsBytes) {
  // The copy lies outside the registered store, so its address cannot identify it. Image 9 is kind
  // 4 in white on dark; inverted, it is a black rook on light.
  const std::vector<uint8_t> copy(PieceImage(9), PieceImage(9) + PieceImageSize);
  PutImage(6, 6, copy.data(), true);  // image 9 inverted: black rook on a light a8
  EXPECT_EQ(At(SquareColumn(1) + 2, SquareRow(8)), (ViewCell{U't', WhiteLetterColour, BlackTokenColour}));
}

TEST_F(TerminalViewTest, LaterDrawingWinsBetweenTextAndPictures) {
  const auto logo = testing::MakeImage(89, 30, 0xFF, [](int, int y) { return uint8_t(y < 35 ? 12 : 1); });
  PutImage(400, 5, logo.data(), false);
  DrawCell(59, 5, 'V', 15);
  EXPECT_EQ(At(59, 5), (ViewCell{U'V', 15, 0}));
  EXPECT_EQ(At(60, 2), (ViewCell{U' ', 12, 12}));      // all red
  // A text row is 16 pixels high, so row 3 covers y 32 to 47. The picture starts at y 5: the upper
  // half takes its rows 27 to 34, red, the lower half 35 to 42, blue.
  EXPECT_EQ(At(60, 3), (ViewCell{U'\u2580', 12, 1}));  // red over blue
  EXPECT_EQ(At(50, 2), ViewCell{});                    // left of the picture
  PutImage(400, 5, logo.data(), false);
  EXPECT_EQ(At(59, 5).glyph, U' ');
  DrawCell(30, 10, 'x', 13);  // text over the board
  // This piece lands on d4, x 150 to 197, while the text stands at x 232 to 239, so drawing the
  // square leaves it alone.
  PutImage(150, 150, PieceImage(3), false);
  EXPECT_EQ(At(30, 10), (ViewCell{U'x', 13, 0}));
  SetVideoMode();
  EXPECT_EQ(At(59, 5), ViewCell{});
}

TEST_F(TerminalViewTest, TheTitlePictureIsShownAsItsName) {
  const auto title =
      testing::MakeImage(89, 30, 0xFF, [](int x, int y) { return uint8_t((x + y) % 3 == 0 ? 14 : 0); });
  RegisterTitlePicture(title);
  PutImage(400, 5, title.data(), false);
  DrawCell(59, 5, 'V', 15);
  std::u32string row2, row3;
  // Columns 51 to 80 are the 30 cells from x 400 to 639, the picture's full width.
  for (int column = 51; column <= 80; ++column) {
    row2 += At(column, 2).glyph;
    row3 += At(column, 3).glyph;
  }
  EXPECT_EQ(row2, U"         S C H A C H          ");
  EXPECT_EQ(row3, U"  " + std::u32string(26, U'\u2500') + U"  ");
  EXPECT_EQ(At(62, 2), (ViewCell{U'C', 14, 0}));
  EXPECT_EQ(At(59, 5), (ViewCell{U'V', 15, 0}));  // text drawn later wins
  // Still inside the picture, yet blank: the name replaces the pixels instead of lying over them.
  EXPECT_EQ(At(59, 6), (ViewCell{U' ', 7, 0}));
  // The registration would otherwise outlive this test and its title.
  RegisterTitlePicture({});
}

TEST_F(TerminalViewTest, OnlyChangedCellsAreWritten) {
  ViewGrid wanted, shown;
  InvalidateGrid(shown);
  device.view.ComposeAll(wanted);
  std::string out;
  // Rendering also brings shown up to date with wanted, which is why a second call with nothing
  // drawn writes nothing.
  RenderChanges(wanted, shown, ColourMode::Ansi16, out);
  out.clear();
  DrawCell(3, 4, 0x84, 14);
  device.view.ComposeAll(wanted);
  RenderChanges(wanted, shown, ColourMode::Ansi16, out);
  EXPECT_EQ(out, "\x1b[4;3H\x1b[0;93;40m\xc3\xa4\x1b[0m");  // yellow ä on black
  out.clear();
  RenderChanges(wanted, shown, ColourMode::Ansi16, out);
  EXPECT_EQ(out, "");
  DrawCell(80, 30, 'z', 15);
  device.view.ComposeAll(wanted);
  // Changing the colour mode alone rewrites nothing: only the newly drawn cell appears, now with
  // 24-bit values for colour 15.
  RenderChanges(wanted, shown, ColourMode::TrueColour, out);
  EXPECT_EQ(out, "\x1b[30;80H\x1b[0;38;2;255;255;255;48;2;0;0;0mz\x1b[0m");
}

}  // namespace
}  // namespace chess::platform
