// Keys as the page sends them to the program: one 32-bit entry per key, the
// kind in the top byte and its value below.
#pragma once

#include <cstdint>

namespace chess::web {

enum class KeyKind : uint8_t {
  Text = 1,      // a typed character: its Unicode code point
  Byte = 2,      // Enter, Backspace or ESC: the PC byte
  Extended = 3,  // a cursor, editing or function key: its PC scan code
};

struct PcKey {
  int length = 0;  // 0: no key of the PC (a character outside code page 437)
  uint8_t bytes[2] = {0, 0};
};

// The PC key of an entry: CP437 characters, PC bytes, 0 and a scan code.
PcKey KeyOfEntry(uint32_t entry);

}  // namespace chess::web
