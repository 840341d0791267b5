// The PC keys of the window's keyboard events: key presses for the keys that
// type no text, typed text for the characters.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace chess::platform {

struct WindowKey {
  // Control-C or Control-Break (Pause): ends the program.
  bool isBreak = false;
  // The PC key: one byte, or 0 and a scan code; 0 when the press is no key of
  // its own (a character arrives as text, a modifier alone means nothing).
  uint8_t length = 0;
  uint8_t bytes[2] = {0, 0};
};

// The key of a key press with the modifiers held (SDL_Keymod bits).
WindowKey KeyOfPress(SDL_Keycode key, uint16_t modifiers);

// Writes the code page 437 keys of typed UTF-8 text to keys, at most capacity
// of them, and returns how many. Characters the code page lacks and control
// characters are dropped.
int KeysOfText(const char* text, uint8_t* keys, int capacity);

}  // namespace chess::platform
