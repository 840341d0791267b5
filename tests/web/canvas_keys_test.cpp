/*
 * Checks how KeyOfEntry turns the 32-bit entries of the web page into the bytes of a PC key: text
 * through code page 437, control keys as one byte, extended keys as a 0 followed by the scan code,
 * and everything else as no key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "canvas_keys.h"
#include "platform/keyboard.h"
#include "platform/terminal/key_decoder.h"

namespace chess::web {
namespace {

// The kind sits in the top 8 bits and the value in the lower 24, so a value must stay below
// 0x1000000 or it would change the kind.
uint32_t Entry(KeyKind kind, uint32_t value) { return static_cast<uint32_t>(kind) << 24 | value; }

struct Case {
  const char* what;
  uint32_t entry;
  // Empty when the entry must give no key at all.
  std::vector<uint8_t> bytes;
};

TEST(CanvasKeys, EntriesBecomePcKeys) {
  const Case cases[] = {
      {"a letter", Entry(KeyKind::Text, 'e'), {'e'}},
      {"a digit", Entry(KeyKind::Text, '1'), {'1'}},
      {"an umlaut in code page 437", Entry(KeyKind::Text, 0xE4), {0x84}},
      {"sharp s", Entry(KeyKind::Text, 0xDF), {0xE1}},
      {"a character outside the code page", Entry(KeyKind::Text, 0x20AC), {}},
      {"a control character as text", Entry(KeyKind::Text, 0x07), {}},
      {"DEL as text", Entry(KeyKind::Text, 0x7F), {}},
      {"Enter", Entry(KeyKind::Byte, platform::KeyEnter), {platform::KeyEnter}},
      {"Backspace", Entry(KeyKind::Byte, platform::KeyBackspace), {platform::KeyBackspace}},
      {"Control-A", Entry(KeyKind::Byte, 1), {1}},
      {"a byte that is no control key", Entry(KeyKind::Byte, 'x'), {}},
      {"cursor up", Entry(KeyKind::Extended, platform::scan::Up), {0, platform::scan::Up}},
      {"F12", Entry(KeyKind::Extended, platform::scan::F12), {0, platform::scan::F12}},
      {"a scan code out of range", Entry(KeyKind::Extended, 0x1234), {}},
      {"an unknown kind", Entry(static_cast<KeyKind>(9), 'a'), {}},
      {"kind 4, which the page does not send", Entry(static_cast<KeyKind>(4), 0), {}},
  };
  for (const Case& c : cases) {
    const PcKey key = KeyOfEntry(c.entry);
    // Only the first length bytes count; a length of 0 gives an empty vector.
    EXPECT_EQ(std::vector<uint8_t>(key.bytes, key.bytes + key.length), c.bytes) << c.what;
  }
}

}  // namespace
}  // namespace chess::web
