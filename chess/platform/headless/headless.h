// The headless device for tests: frame buffer and text grid in memory, keys
// from a script, everything readable back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace chess::platform::headless {

// Installs the headless device with a black screen, pixels drawn (not muted)
// and an empty key script.
void Use();
// Appends keys (bytes) to the script. When the script is used up, a wait for
// a key ends the program with status 0.
void PushKeys(std::string_view keys);
// A user who waits: once `polls` key polls in a row have found the script
// used up, ESC is typed (0, the default: never). A search polls at every
// node, so this bounds how long a computer move may think.
void EscapeAfterIdlePolls(long polls);
// The 80 code page 437 characters of a text row (1..30).
std::string RowText(int row);
// Colour of the character in a cell (1-based column and row).
uint8_t CellColour(int column, int row);
// Colour of a pixel.
uint8_t Pixel(int x, int y);
// Writes the frame buffer as a PNG; false on failure.
bool WritePng(const std::string& path);
// Number of times the bell sounded.
int BellCount();

}  // namespace chess::platform::headless
