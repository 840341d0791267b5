// The keyboard: polled, no echo. An extended key arrives as 0 followed by its
// scan code. Control-C and Control-Break end the program at once.
#pragma once

#include <cstdint>

namespace chess::platform {

constexpr uint8_t KeyEnter = 13;
constexpr uint8_t KeyBackspace = 8;
constexpr uint8_t KeyEscape = 27;
// Control-C as a key byte, and the exit status of the program it ends.
constexpr uint8_t KeyBreak = 3;
constexpr int BreakStatus = 130;

// Whether a key is waiting, without consuming it. Cheap enough to be called
// at every search node.
bool KeyWaiting();

// Reads one key without echo, waiting for it.
uint8_t ReadKey();

// Returns once a key is waiting, without consuming it (the key starts the
// next input).
void WaitForKey();

}  // namespace chess::platform
