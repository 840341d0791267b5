// A message flashed on the message row: shown with a beep until a key is
// waiting, then cleared; the key is left for the next input.
#pragma once

#include <string_view>

namespace chess {

// What the flash does to the message row behind the message while it shows.
enum class RowRest {
  Cleared,
  Kept,  // "Ungültige Eingabe!" writes over the row and leaves the rest
};

// Beeps, writes message at column 2 of the message row, waits until a key is
// waiting without reading it, then clears the row from column 2.
void FlashMessage(std::string_view message, RowRest rest = RowRest::Cleared);

}  // namespace chess
