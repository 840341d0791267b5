/*
 * Turns one page entry into the bytes the program reads for that key, leaving length 0 when the
 * kind is unknown or the value is outside that kind's range.
 */
#include "canvas_keys.h"

#include "platform/utf8.h"

namespace chess::web {

PcKey KeyOfEntry(uint32_t entry) {
  const uint32_t value = entry & 0xFFFFFF;
  PcKey key;
  switch (static_cast<KeyKind>(entry >> 24)) {
    case KeyKind::Text: {
      // Control characters are no text; above ASCII only what the code page has.
      const uint8_t byte = value < 0x20 || value == 0x7F ? 0
                           : value < 0x80                ? static_cast<uint8_t>(value)
                                          : platform::CodePageByte(static_cast<char32_t>(value));
      if (byte != 0) key = {1, {byte, 0}};
      break;
    }
    case KeyKind::Byte:
      if (value != 0 && value < 0x20) key = {1, {static_cast<uint8_t>(value), 0}};
      break;
    case KeyKind::Extended:
      // Entry 0x0300003B gives length 2 and bytes 0, 0x3B; the leading 0 tells it from a
      // character.
      if (value != 0 && value < 0x100) key = {2, {0, static_cast<uint8_t>(value)}};
      break;
  }
  return key;
}

}  // namespace chess::web
