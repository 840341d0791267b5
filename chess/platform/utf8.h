// Code page 437 and UTF-8: what the terminal writes and reads, and how host
// file names are spelled.
#pragma once

#include <cstdint>
#include <string>

#include "platform/cp437.h"

namespace chess::platform {

// Unicode of a code page 437 byte as text: control bytes other than 0 keep
// their graphic characters, 0 is a blank.
inline char32_t CodePageCharacter(uint8_t byte) { return byte == 0 ? U' ' : cp437ToUnicode[byte]; }

void AppendUtf8(std::string& out, char32_t point);

// The code page 437 byte of a Unicode character above 0x7F, 0 when the code
// page has none.
uint8_t CodePageByte(char32_t point);

}  // namespace chess::platform
