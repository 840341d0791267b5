/*
 * Keeps one cursor and one text colour for the whole program and draws text at that cursor through
 * platform::DrawCell. Written text, numbers, blanks and the echo of typed keys go through
 * WriteChar, so they share its wrapping and clipping. SaveRows and RestoreRows work on screen
 * cells directly and bypass that state.
 */
#include "screen/text.h"

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/screen_memory.h"

namespace chess {

namespace {

uint8_t textColour = 15;
int cursorColumn = 1;
int cursorRow = 1;

// Writes one character at the cursor and moves it on. Cells outside the
// 80 x 30 grid (after a wrap below row 30) are not drawn.
void WriteChar(uint8_t character) {
  if (character == '\r') {
    cursorColumn = 1;
    return;
  }
  if (character == '\n') {
    cursorColumn = 1;
    ++cursorRow;
    return;
  }
  if (cursorColumn >= 1 && cursorColumn <= platform::TextColumns && cursorRow >= 1 &&
      cursorRow <= platform::TextRows) {
    platform::DrawCell(cursorColumn, cursorRow, character, textColour);
  }
  ++cursorColumn;
  if (cursorColumn > platform::TextColumns) {
    cursorColumn = 1;
    ++cursorRow;
  }
}

}  // namespace

void ResetText() {
  textColour = 15;
  cursorColumn = 1;
  cursorRow = 1;
}

uint8_t SetTextColour(uint8_t colour) {
  const uint8_t previous = textColour;
  textColour = colour & 0x0F;
  return previous;
}

// Takes the position unchecked; WriteChar does the range test when it draws.
void GotoCell(int column, int row) {
  cursorColumn = column;
  cursorRow = row;
}

void WriteText(std::string_view text) {
  for (const char c : text) {
    if (c == '\0') break;
    WriteChar(static_cast<uint8_t>(c));
  }
}

void WriteNumber(int16_t value) {
  char digits[8];
  int count = 0;
  // Widened to int before negating, as 32768, the magnitude of -32768, does not fit int16_t.
  int rest = value < 0 ? -static_cast<int>(value) : value;
  // The body runs at least once, so 0 still gives a digit. Digits come out lowest first: 305 is
  // stored as 5, 0, 3 and written from the back.
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest > 0);
  if (value < 0) WriteChar('-');
  while (count > 0) WriteChar(static_cast<uint8_t>(digits[--count]));
}

// Blanks from the cursor column through column 80; the wrap leaves the cursor
// in column 1 of the next row.
void ClearToLineEnd() {
  // Counts in its own variable because WriteChar moves cursorColumn; from column 78 it writes
  // three blanks.
  for (int column = cursorColumn; column <= platform::TextColumns; ++column) WriteChar(' ');
}

void ClearRows(int first, int count) {
  for (int i = 1; i <= count; ++i) {
    GotoCell(1, first + i - 1);
    ClearToLineEnd();
  }
}

// Reads keys until Enter: Backspace erases back to the start column, keys
// beyond the capacity are ignored.
void ReadLine(char* buffer, int capacity) {
  const int startColumn = cursorColumn;
  const int startRow = cursorRow;
  for (int i = 0; i < capacity; ++i) WriteChar(' ');
  GotoCell(startColumn, startRow);

  int count = 0;
  for (;;) {
    const uint8_t key = platform::ReadKey();
    if (key == platform::KeyEnter) {
      // An answer that fills the buffer gets no NUL: with capacity 4, "wbe2" takes all four
      // places, so callers must not read past the capacity.
      if (count < capacity) buffer[count] = '\0';
      return;
    }
    if (key == platform::KeyBackspace) {
      if (cursorColumn > startColumn && count > 0) {
        // Writing the blank moves the cursor on again, hence the second step back.
        --cursorColumn;
        WriteChar(' ');
        --cursorColumn;
        --count;
      }
      continue;
    }
    if (count < capacity) {
      buffer[count++] = static_cast<char>(key);
      WriteChar(key);
    }
  }
}

SavedRows SaveRows(int first, int count) {
  SavedRows rows;
  rows.first = first;
  rows.count = count;
  for (int row = 0; row < count; ++row) {
    for (int column = 1; column <= platform::TextColumns; ++column) {
      // Cells lie row by row from index 0: row 1, column 3 goes to cell 82.
      rows.cells[row * platform::TextColumns + column - 1] = platform::TextAt(column, first + row);
    }
  }
  return rows;
}

// A default SavedRows has count 0 and draws nothing.
void RestoreRows(const SavedRows& rows) {
  for (int row = 0; row < rows.count; ++row) {
    for (int column = 1; column <= platform::TextColumns; ++column) {
      const platform::TextCell& cell = rows.cells[row * platform::TextColumns + column - 1];
      platform::DrawCell(column, rows.first + row, cell.character, cell.colour);
    }
  }
}

void Beep() { platform::Bell(); }

int CursorColumn() { return cursorColumn; }
int CursorRow() { return cursorRow; }

}  // namespace chess
