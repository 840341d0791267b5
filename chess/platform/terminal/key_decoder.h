// Turns the bytes a terminal sends into PC keys: escape sequences of the
// cursor and function keys become 0 and the scan code, UTF-8 letters of code
// page 437 become their byte, Backspace and Enter their PC codes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace chess::platform {

// PC scan codes of the extended keys.
namespace scan {
constexpr uint8_t F1 = 59;  // F1..F10 are 59..68
constexpr uint8_t F11 = 133;
constexpr uint8_t F12 = 134;
constexpr uint8_t Home = 71;
constexpr uint8_t Up = 72;
constexpr uint8_t PageUp = 73;
constexpr uint8_t Left = 75;
constexpr uint8_t Right = 77;
constexpr uint8_t End = 79;
constexpr uint8_t Down = 80;
constexpr uint8_t PageDown = 81;
constexpr uint8_t Insert = 82;
constexpr uint8_t Delete = 83;
}  // namespace scan

struct DecodedKey {
  // Bytes taken from the input; 0 when the input may be the start of a longer
  // sequence and more bytes are to be waited for.
  std::size_t consumed = 0;
  // The PC key: one byte, or 0 and a scan code; length 0 for input that is
  // dropped (an unknown sequence, a byte that is no character).
  uint8_t length = 0;
  uint8_t bytes[2] = {0, 0};
};

// Decodes the first key of input (not empty). final says that no more bytes
// will follow soon: an incomplete sequence is then taken as it stands (a lone
// ESC is the key ESC).
DecodedKey DecodeKey(std::span<const uint8_t> input, bool final);

}  // namespace chess::platform
