/*
 * Encodes code points as UTF-8, and finds a character's code page 437 byte by searching the upper
 * half of the table.
 */
#include "platform/utf8.h"

namespace chess::platform {

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    // U+00E9 becomes 0xC3 0xA9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

uint8_t CodePageByte(char32_t point) {
  // ASCII gets 0, the same answer as no match.
  if (point < 0x80) return 0;
  for (int byte = 0x80; byte < 0x100; ++byte) {
    if (cp437ToUnicode[byte] == point) return static_cast<uint8_t>(byte);
  }
  return 0;
}

}  // namespace chess::platform
