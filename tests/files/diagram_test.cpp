/*
 * Feeds scripted keys to the ASCII diagram save and checks the file it leaves: eight CR LF lines
 * from rank 8 down to rank 1, whose characters depend on the piece and on the colour of its
 * square.
 */
#include "screen/diagram.h"
#include "scratch_folder.h"

namespace chess::testing {
namespace {

using Diagram = ScratchFolder;

std::string Lines(std::initializer_list<const char*> ranks) {
  std::string text;
  for (const char* rank : ranks) text += std::string(rank) + "\r\n";
  return text;
}

TEST_F(Diagram, StartPositionFile) {
  ASSERT_EQ(RunWithKeys("start\r", [] { SaveAsciiDiagram(); }), -1);
  const Bytes file = ReadBytes("start.asc");
  // A rook is r on the light square a8 and R on the dark square h8; an empty square is x on light
  // and y on dark.
  EXPECT_EQ(std::string(file.begin(), file.end()), Lines({"rWeTzEwR", "QqQqQqQq", "xyxyxyxy", "yxyxyxyx",
                                                          "xyxyxyxy", "yxyxyxyx", "1!1!1!1!", "$2#5&3\"4"}));
  EXPECT_EQ(TrimmedCells(2, 20), "STELLUNG AUFBAUEN");
  EXPECT_EQ(platform::headless::CellColour(2, 20), 10);
  EXPECT_EQ(TrimmedCells(1, 21), "");
}

TEST_F(Diagram, EmptyBoardAndCancel) {
  ClearBoard();
  ASSERT_EQ(RunWithKeys("\rleer\r",
                        [] {
                          // The first Enter is an empty name and cancels this save, so only the
                          // second one writes a file.
                          SaveAsciiDiagram();
                          SaveAsciiDiagram();
                        }),
            -1);
  EXPECT_EQ(DriveFiles(), std::vector<std::string>{"leer.asc"});
  const Bytes file = ReadBytes("leer.asc");
  EXPECT_EQ(std::string(file.begin(), file.end()), Lines({"xyxyxyxy", "yxyxyxyx", "xyxyxyxy", "yxyxyxyx",
                                                          "xyxyxyxy", "yxyxyxyx", "xyxyxyxy", "yxyxyxyx"}));
}

TEST_F(Diagram, ExistingNameAsksAndNAsksAgain) {
  WriteBytes("d.asc", {'o', 'l', 'd'});
  ASSERT_EQ(RunWithKeys("d\rnd2\r", [] { SaveAsciiDiagram(); }), -1);
  EXPECT_EQ(ReadBytes("d.asc"), (Bytes{'o', 'l', 'd'}));
  // 8 ranks of 8 characters plus CR LF: 8 * 10 = 80.
  EXPECT_EQ(ReadBytes("d2.asc").size(), 80u);
}

}  // namespace
}  // namespace chess::testing
