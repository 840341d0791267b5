/*
 * Decodes one key from the front of a byte buffer and reports how many bytes it took, keeping no
 * state between calls. DecodeKey picks the path by the first byte: ESC goes to DecodeEscape and on
 * to DecodeCsi, bytes from 0x80 up go to DecodeUtf8, the others are mapped directly. An unfinished
 * sequence gives consumed 0 unless final is set, so the caller keeps its bytes and calls again
 * with more.
 */
#include "platform/terminal/key_decoder.h"

#include "platform/keyboard.h"
#include "platform/utf8.h"

namespace chess::platform {

namespace {

DecodedKey Plain(std::size_t consumed, uint8_t key) { return {consumed, 1, {key, 0}}; }
DecodedKey Extended(std::size_t consumed, uint8_t code) { return {consumed, 2, {0, code}}; }
DecodedKey Dropped(std::size_t consumed) { return {consumed, 0, {0, 0}}; }
DecodedKey NeedMore() { return {}; }

// The key of "ESC [ number ~" (VT220 style), 0 when unknown.
uint8_t TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return scan::Home;
    case 2:
      return scan::Insert;
    case 3:
      return scan::Delete;
    case 4:
    case 8:
      return scan::End;
    case 5:
      return scan::PageUp;
    case 6:
      return scan::PageDown;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return static_cast<uint8_t>(scan::F1 + number - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      // The numbers skip 16, hence 12 instead of 11: 15 gives 59 + 4 = 63 (F5) and 17 gives 59 + 5
      // = 64 (F6).
      return static_cast<uint8_t>(scan::F1 + number - 12);
    case 23:
      return scan::F11;
    case 24:
      return scan::F12;
    default:
      return 0;
  }
}

// The key of a final letter after "ESC [" or "ESC O", 0 when unknown.
uint8_t LetterKey(uint8_t letter) {
  switch (letter) {
    case 'A':
      return scan::Up;
    case 'B':
      return scan::Down;
    case 'C':
      return scan::Right;
    case 'D':
      return scan::Left;
    case 'H':
      return scan::Home;
    case 'F':
      return scan::End;
    case 'P':
      return scan::F1;
    case 'Q':
      return scan::F1 + 1;
    case 'R':
      return scan::F1 + 2;
    case 'S':
      return scan::F1 + 3;
    default:
      return 0;
  }
}

// "ESC [ parameters final": the first parameter picks a "~" key; modifiers
// (a second parameter) are ignored.
DecodedKey DecodeCsi(std::span<const uint8_t> input, bool final) {
  // The console's "ESC [ [ A" .. "ESC [ [ E" for F1..F5.
  if (input.size() >= 3 && input[2] == '[') {
    if (input.size() < 4) return final ? Dropped(3) : NeedMore();
    const uint8_t letter = input[3];
    if (letter >= 'A' && letter <= 'E') return Extended(4, static_cast<uint8_t>(scan::F1 + letter - 'A'));
    return Dropped(4);
  }
  int number = 0;
  bool firstParameter = true;
  for (std::size_t i = 2; i < input.size(); ++i) {
    const uint8_t byte = input[i];
    if (byte >= '0' && byte <= '9') {
      // The limit keeps number at 9999 or below, so a long run of digits cannot overflow it.
      if (firstParameter && number < 1000) number = number * 10 + (byte - '0');
    } else if (byte == ';') {
      firstParameter = false;
    } else if (byte >= 0x40 && byte <= 0x7E) {
      // For "ESC [ 1 5 ~" number is 15 when i reaches 4, so the result is F5 with 5 bytes
      // consumed.
      uint8_t code = byte == '~' ? TildeKey(number) : LetterKey(byte);
      return code != 0 ? Extended(i + 1, code) : Dropped(i + 1);
    } else if (byte < 0x20 || byte > 0x3F) {
      // The byte at i is not consumed and is decoded as the start of the next key; i is at least 2
      // here, so the result is never mistaken for NeedMore.
      return Dropped(i);  // not a sequence after all
    }
  }
  return final ? Dropped(input.size()) : NeedMore();
}

DecodedKey DecodeEscape(std::span<const uint8_t> input, bool final) {
  if (input.size() == 1) return final ? Plain(1, KeyEscape) : NeedMore();
  const uint8_t second = input[1];
  if (second == '[') {
    // With final set only the ESC is taken, and the '[' stays behind as a key of its own.
    if (input.size() == 2) return final ? Plain(1, KeyEscape) : NeedMore();
    return DecodeCsi(input, final);
  }
  if (second == 'O') {
    if (input.size() == 2) return final ? Plain(1, KeyEscape) : NeedMore();
    const uint8_t code = LetterKey(input[2]);
    return code != 0 ? Extended(3, code) : Dropped(3);
  }
  // ESC before any other byte is ESC on its own; the byte follows as a key.
  return Plain(1, KeyEscape);
}

DecodedKey DecodeUtf8(std::span<const uint8_t> input, bool final) {
  const uint8_t lead = input[0];
  std::size_t length = 0;
  char32_t point = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    point = lead & 0x07;
  } else {
    return Dropped(1);
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= input.size()) return final ? Dropped(i) : NeedMore();
    // The byte that breaks the sequence is left in the input, as it may begin a key itself.
    if ((input[i] & 0xC0) != 0x80) return Dropped(i);
    // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is U+00E9.
    point = (point << 6) | (input[i] & 0x3F);
  }
  const uint8_t byte = CodePageByte(point);
  return byte != 0 ? Plain(length, byte) : Dropped(length);
}

}  // namespace

DecodedKey DecodeKey(std::span<const uint8_t> input, bool final) {
  const uint8_t first = input[0];
  if (first == KeyEscape) return DecodeEscape(input, final);
  // Terminals differ in which of the two they send for Backspace.
  if (first == 127 || first == 8) return Plain(1, KeyBackspace);
  if (first == 10 || first == 13) return Plain(1, KeyEnter);
  if (first == 0) return Dropped(1);  // a NUL would read as the start of an extended key
  if (first >= 0x80) return DecodeUtf8(input, final);
  return Plain(1, first);
}

}  // namespace chess::platform
