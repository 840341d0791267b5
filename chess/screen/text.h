// Text operations through which every module writes into the screen layout.
// Strings are code page 437 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/display.h"
#include "platform/screen_memory.h"

namespace chess {

// White text, cursor at column 1 of row 1.
void ResetText();

// Sets the colour of all following text; returns the previous colour.
uint8_t SetTextColour(uint8_t colour);
void GotoCell(int column, int row);
// Writes up to the first NUL or the end of text; CR, LF and the wrap after
// column 80 move the cursor as on the original screen.
void WriteText(std::string_view text);
void WriteNumber(int16_t value);
void ClearToLineEnd();
void ClearRows(int first, int count);
// Reads one line with echo into buffer (capacity characters, NUL-terminated
// when shorter than the capacity).
void ReadLine(char* buffer, int capacity);
void Beep();

// The characters and colours of up to four whole rows, to put back after a
// dialog that wrote over them.
constexpr int SavedRowsCapacity = 4;
struct SavedRows {
  int first = 1;
  int count = 0;
  std::array<platform::TextCell, SavedRowsCapacity * platform::TextColumns> cells{};
};
// Precondition: 1 <= first, count <= SavedRowsCapacity, first + count - 1 <= TextRows.
SavedRows SaveRows(int first, int count);
// Redraws the saved rows; the cursor and the text colour stay as they are.
void RestoreRows(const SavedRows& rows);

// Current cursor, for code that must know where the last write ended.
int CursorColumn();
int CursorRow();

}  // namespace chess
