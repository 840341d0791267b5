// The text operations: cursor movement, numbers, clearing and line input.
#include <string>

#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "screen/text.h"
#include "screen_fixture.h"

namespace chess {
namespace {

namespace headless = platform::headless;
using testsupport::Cells;

class TextTest : public screentest::ScreenTest {};

// Carriage return goes to column 1 without erasing, so "abc" stays in columns 5 to 7. Line feed
// also starts at column 1, although the cursor stood in column 2. From column 79, "wr" fills the
// row and "ap" continues below, leaving the cursor in column 3.
TEST_F(TextTest, WriteTextFollowsCarriageReturnLineFeedAndTheWrapAfterColumn80) {
  GotoCell(5, 3);
  WriteText("abc\rX");
  EXPECT_EQ(Cells(1, 3, 8), "X   abc ");
  WriteText("\nline");
  EXPECT_EQ(Cells(1, 4, 4), "line");
  GotoCell(79, 6);
  WriteText("wrap");
  EXPECT_EQ(Cells(79, 6, 2), "wr");
  EXPECT_EQ(Cells(1, 7, 2), "ap");
  EXPECT_EQ(CursorColumn(), 3);
  EXPECT_EQ(CursorRow(), 7);
  GotoCell(1, 8);
  // The explicit length carries the zero byte into the view; output must end there even though the
  // view goes on.
  WriteText(std::string_view("up\0to", 5));
  EXPECT_EQ(Cells(1, 8, 5), "up   ");
}

TEST_F(TextTest, TextColourAppliesToFollowingCharacters) {
  EXPECT_EQ(SetTextColour(13), 15);
  GotoCell(1, 2);
  WriteText("a");
  EXPECT_EQ(SetTextColour(15), 13);
  WriteText("b");
  EXPECT_EQ(headless::CellColour(1, 2), 13);
  EXPECT_EQ(headless::CellColour(2, 2), 15);
}

// The blank after each number shows that no extra digit follows. -32768 is the edge case, since
// its magnitude does not fit into int16_t.
TEST_F(TextTest, WriteNumberUsesAsFewDigitsAsNeeded) {
  const struct {
    int16_t value;
    const char* text;
  } cases[] = {{0, "0"}, {-5, "-5"}, {7, "7"}, {1234, "1234"}, {32767, "32767"}, {-32768, "-32768"}};
  int row = 1;
  for (const auto& c : cases) {
    GotoCell(3, ++row);
    WriteNumber(c.value);
    const std::string expected = std::string(c.text) + " ";
    EXPECT_EQ(Cells(3, row, static_cast<int>(expected.size())), expected) << c.value;
  }
}

// The cursor ends up where writing blanks to column 80 would leave it, at the start of the next
// row, and that row keeps its text. A caller that goes on writing in the cleared row must position
// the cursor again.
TEST_F(TextTest, ClearToLineEndWrapsToTheNextRow) {
  GotoCell(1, 10);
  WriteText(std::string(80, 'x'));
  GotoCell(1, 11);
  WriteText("keep");
  GotoCell(1, 10);
  ClearToLineEnd();
  EXPECT_EQ(headless::RowText(10), std::string(80, ' '));
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 11);
  EXPECT_EQ(Cells(1, 11, 4), "keep");

  GotoCell(75, 12);
  ClearToLineEnd();
  EXPECT_EQ(CursorColumn(), 1);
  EXPECT_EQ(CursorRow(), 13);
}

// The second argument is a number of rows, not the last row: 21 and 2 clear rows 21 and 22.
TEST_F(TextTest, ClearRowsBlanksWholeRows) {
  for (int row = 20; row <= 23; ++row) {
    GotoCell(1, row);
    WriteText(std::string(80, '#'));
  }
  ClearRows(21, 2);
  EXPECT_EQ(headless::RowText(20), std::string(80, '#'));
  EXPECT_EQ(headless::RowText(21), std::string(80, ' '));
  EXPECT_EQ(headless::RowText(22), std::string(80, ' '));
  EXPECT_EQ(headless::RowText(23), std::string(80, '#'));
}

// Runs ReadLine with capacity on keys; the buffer starts filled with '?'.
std::string ReadWith(std::string_view keys, int capacity, int column = 16, int row = 25) {
  // The keys must include the closing return. Capacity may be at most 15, because the result
  // includes one byte beyond it; a '?' still standing there shows that ReadLine stayed within its
  // capacity.
  headless::PushKeys(keys);
  char buffer[16];
  std::fill(std::begin(buffer), std::end(buffer), '?');
  GotoCell(column, row);
  ReadLine(buffer, capacity);
  return std::string(buffer, static_cast<std::size_t>(capacity) + 1);
}

// A terminating zero is written only when the text is shorter than the capacity; eight characters
// fill the buffer without one. Keys beyond the capacity are dropped and not counted, so after
// "abcdefghij" two backspaces remove h and g, and XY takes their places. Backspace at the start
// does nothing.
TEST_F(TextTest, ReadLineKeepsWithinCapacityAndEditsWithBackspace) {
  const struct {
    const char* name;
    std::string keys;
    int capacity;
    std::string buffer;  // capacity bytes and the one after
    std::string echo;    // row 25 from column 16, 10 characters
  } cases[] = {
      {"nine keys keep eight", "abcdefghi\r", 8, "abcdefgh?", "abcdefgh  "},
      {"enter at once", "\r", 8, std::string("\0???????", 8) + "?", "          "},
      {"backspace at the start", "\b\bab\r", 8, std::string("ab\0?????", 8) + "?", "ab        "},
      {"backspace erases", "e2e5\b4\r", 8, std::string("e2e4\0???", 8) + "?", "e2e4      "},
      {"backspace after a full buffer", "abcdefghij\b\bXY\r", 8, "abcdefXY?", "abcdefXY  "},
  };
  for (const auto& c : cases) {
    // Old text under the input field shows that ReadLine blanks the field before echoing.
    GotoCell(16, 25);
    WriteText("old text");
    EXPECT_EQ(ReadWith(c.keys, c.capacity), c.buffer) << c.name;
    EXPECT_EQ(Cells(16, 25, 10), c.echo) << c.name;
  }
}

// Capacity 4 blanks columns 16 to 19 only, so the digits from 5 onwards remain.
TEST_F(TextTest, ReadLineErasesOnlyItsCapacity) {
  GotoCell(16, 25);
  WriteText("123456789");
  EXPECT_EQ(ReadWith("x\r", 4), std::string("x\0??", 4) + "?");
  EXPECT_EQ(Cells(16, 25, 9), "x   56789");
}

TEST_F(TextTest, BeepSoundsTheBell) {
  const int before = headless::BellCount();
  Beep();
  EXPECT_EQ(headless::BellCount(), before + 1);
}

}  // namespace
}  // namespace chess
