// What belongs to one key: a key read without echo is one byte, or one UTF-8
// character, or one escape sequence of a function key, so that no byte of it
// is left over for the next answer.
#pragma once

#include <string>

namespace endgamebase {

constexpr unsigned char Escape = 0x1B;
// Longer sequences are not keys; their rest is read as keys.
constexpr int MaxSequenceLength = 16;

// The number of continuation bytes a UTF-8 character that starts with first has.
constexpr int Utf8Continuations(unsigned char first) {
  if (first >= 0xC2 && first <= 0xDF) return 1;
  if (first >= 0xE0 && first <= 0xEF) return 2;
  if (first >= 0xF0 && first <= 0xF4) return 3;
  return 0;
}

// Takes the bytes that follow first in the same key: the continuation bytes of
// a UTF-8 character, or the rest of ESC [ ... final byte or ESC O x. peek()
// returns the next byte without taking it, or -1 when none comes; take()
// takes it. A byte that does not fit is left for the next read.
template <typename Peek, typename Take>
void TakeRestOfKey(unsigned char first, Peek peek, Take take) {
  if (first == Escape) {
    const int introducer = peek();
    if (introducer == 'O') {
      take();
      if (peek() >= 0x20 && peek() <= 0x7E) take();
    } else if (introducer == '[') {
      take();
      for (int i = 0; i < MaxSequenceLength; ++i) {
        const int c = peek();
        if (c < 0x20 || c > 0x7E) return;
        take();
        if (c >= 0x40) return;  // the final byte
      }
    }
    return;
  }
  for (int i = Utf8Continuations(first); i > 0; --i) {
    const int c = peek();
    if (c < 0 || (c & 0xC0) != 0x80) return;
    take();
  }
}

// A line without its line end: a carriage return before the line feed goes too.
inline void DropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace endgamebase
