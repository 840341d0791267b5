// Board drawing and the picture files.
#include <filesystem>
#include <fstream>

#include "board/position.h"
#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/pictures.h"
#include "screen_fixture.h"

namespace chess {
namespace {

namespace headless = platform::headless;
using screentest::ImagePixel;

class DrawingTest : public screentest::ScreenTest {};

struct SquareCase {
  const char* name;
  int16_t square;
  SquareContent content;
  int image;
  bool inverted;
  int x, y;
};

// The square at (x, y) must show image as stored or inverted, pixel by pixel.
void ExpectImageAt(const SquareCase& c) {
  const uint8_t* image = pieceImages.data() + PieceImageSize * c.image;
  int wrong = 0;
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 48; ++x) {
      const uint8_t stored = ImagePixel(image, x, y);
      const uint8_t expected = c.inverted ? static_cast<uint8_t>(15 - stored) : stored;
      if (headless::Pixel(c.x + x, c.y + y) != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << c.name;
}

TEST_F(DrawingTest, SquaresUseTheImageOfSquareAndPieceColour) {
  const SquareCase cases[] = {
      {"white king e1", 25, {King, White}, 13, false, 198, 258},
      {"black king e8", 95, {King, Black}, 13, true, 198, 6},
      {"empty a1", 21, emptySquare, 1, false, 6, 258},
      {"empty h1", 28, emptySquare, 0, true, 342, 258},
      {"black pawn a7", 81, {Pawn, Black}, 2, false, 6, 42},
      {"white pawn b2", 32, {Pawn, White}, 3, false, 54, 222},
      {"white pawn a2", 31, {Pawn, White}, 2, true, 6, 222},
      {"black rook h8", 98, {Rook, Black}, 8, false, 342, 6},
      {"black bishop c8", 93, {Bishop, Black}, 7, true, 102, 6},
      {"white knight g1", 27, {Knight, White}, 5, false, 294, 258},
      {"black queen d8", 94, {Queen, Black}, 10, false, 150, 6},
  };
  ClearBoard();
  for (const SquareCase& c : cases) {
    board[c.square] = c.content;
    DrawSquare(c.square);
    ExpectImageAt(c);
  }
}

TEST_F(DrawingTest, BoardHasAWhiteFrameOutsideThePlayingArea) {
  ClearBoard();
  DrawBoard();
  for (int i = 5; i <= 390; ++i) {
    EXPECT_EQ(headless::Pixel(i, 5), 15);
    EXPECT_EQ(headless::Pixel(i, 294), 15);
  }
  for (int i = 5; i <= 294; ++i) {
    EXPECT_EQ(headless::Pixel(5, i), 15);
    EXPECT_EQ(headless::Pixel(390, i), 15);
  }
  EXPECT_EQ(headless::Pixel(6, 6), 7);      // a8, light
  EXPECT_EQ(headless::Pixel(389, 293), 7);  // h1, light
  EXPECT_EQ(headless::Pixel(6, 293), 8);    // a1, dark
}

// Every image fills its slot and keeps its outer ring in the square colour,
// so a piece never touches a neighbour or the frame.
TEST_F(DrawingTest, PieceImagesKeepTheirEdgeInTheSquareColour) {
  for (int i = 0; i < PieceImageCount; ++i) {
    const uint8_t* image = pieceImages.data() + PieceImageSize * i;
    ASSERT_EQ(image[0] | image[1] << 8, 36) << i;
    ASSERT_EQ(image[2], 7) << i;
    ASSERT_EQ(image[3], 0x00) << i;
    for (int x = 0; x < 48; ++x) {
      for (int y : {0, 35}) EXPECT_EQ(ImagePixel(image, x, y), 8) << "image " << i << " x " << x;
    }
    for (int y = 0; y < 36; ++y) {
      for (int x : {0, 47}) EXPECT_EQ(ImagePixel(image, x, y), 8) << "image " << i << " y " << y;
    }
  }
}

TEST_F(DrawingTest, VersionStandsOnBlackBesideTheTitlePicture) {
  ShowVersion("1.24a");
  EXPECT_EQ(screentest::Cells(59, 5, 14), "Version 1.24a ");
  // The title picture is drawn as stored at (400, 5) ...
  EXPECT_EQ(headless::Pixel(400 + 100, 5 + 20), ImagePixel(titlePicture.data(), 100, 20));
  // ... and leaves the cells of the version line black.
  for (int y = 64; y < 80; ++y) {
    for (int x = 464; x < 584; ++x) {
      const int lx = x - 400, ly = y - 5;
      ASSERT_EQ(ImagePixel(titlePicture.data(), lx, ly), 0) << x << "," << y;
    }
  }
}

// The picture files of the current directory come first, so a short one
// there ends the program even though the program's folder has whole ones.
TEST(PictureFilesTest, ShortPieceFileEndsTheProgram) {
  const std::filesystem::path home = std::filesystem::current_path();
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "screen_tests_no_pictures";
  std::filesystem::create_directories(empty);
  std::ofstream(empty / "pset.dat") << "short";
  std::filesystem::current_path(empty);
  headless::Use();
  int status = -1;
  try {
    LoadScreenData();
  } catch (const platform::ProgramExit& exit) {
    status = exit.status;
  }
  std::filesystem::current_path(home);
  EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace chess
