#include "web_console.h"

#include <emscripten.h>

#include <ostream>

#include "keybytes.h"

// The worker script (endgamebase_worker.js) provides self.terminalPage.
EM_JS(int, PageTakeInput, (char* bytes, int capacity, double timeoutMs),
      { return self.terminalPage.takeInput(HEAPU8.subarray(bytes, bytes + capacity), timeoutMs); });
EM_JS(void, PageWrite, (const char* bytes, int size),
      { self.terminalPage.write(HEAPU8.slice(bytes, bytes + size)); });

namespace endgamebase::web {

namespace {

constexpr char ControlC = '\x03';
constexpr char ControlD = '\x04';
constexpr char ControlU = '\x15';
constexpr double ForeverMs = -1;
// The rest of an escape sequence follows within this time.
constexpr double SequenceMs = 30;
constexpr std::size_t FlushSize = 4096;
constexpr std::size_t MaxTypedLine = 4096;

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool WidgetInput::ByteWithin(double timeoutMs) {
  if (!pending_.empty()) return true;
  char bytes[256];
  const int count = PageTakeInput(bytes, sizeof bytes, timeoutMs);
  pending_.append(bytes, static_cast<std::size_t>(count));
  return count > 0;
}

char WidgetInput::NextByte() {
  while (!ByteWithin(ForeverMs)) {
  }
  const char c = pending_.front();
  pending_.erase(0, 1);
  if (c == ControlC) {
    Echo("^C\n");
    throw Interrupted{};
  }
  return c;
}

void WidgetInput::Echo(std::string_view text) {
  echo_.write(text.data(), static_cast<std::streamsize>(text.size())).flush();
}

int WidgetInput::PeekByte(double timeoutMs) {
  return ByteWithin(timeoutMs) ? static_cast<unsigned char>(pending_.front()) : -1;
}

void WidgetInput::TakeRest(char first, std::string* into) {
  TakeRestOfKey(
      static_cast<unsigned char>(first), [this] { return PeekByte(SequenceMs); },
      [this, into] {
        if (into != nullptr) into->push_back(pending_.front());
        pending_.erase(0, 1);
      });
}

std::optional<char> WidgetInput::ReadKey() {
  // A UTF-8 character or a function key's sequence is one key.
  const char key = NextByte();
  TakeRest(key);
  return key;
}

std::optional<std::string> WidgetInput::ReadLine() {
  std::string line;
  for (;;) {
    const char c = NextByte();
    if (c == '\r' || c == '\n') {
      // A pasted CR LF is one line end.
      if (c == '\r' && PeekByte(0) == '\n') pending_.erase(0, 1);
      Echo("\n");
      if (line.size() > kLineCapacity) line.resize(kLineCapacity);
      return line;
    }
    if (c == ControlD && line.empty()) return std::nullopt;
    if (c == '\x7f' || c == '\b') {
      if (line.empty()) continue;
      while (!line.empty() && IsContinuation(line.back())) line.pop_back();
      if (!line.empty()) line.pop_back();
      Echo("\b \b");
    } else if (c == ControlU) {
      // Erases the line typed so far (each character one column).
      for (const char byte : line) {
        if (!IsContinuation(byte)) Echo("\b \b");
      }
      line.clear();
    } else if (c == Escape) {
      // Cursor and function keys do not edit the line.
      TakeRest(c);
    } else if (static_cast<unsigned char>(c) >= 0x20 && line.size() < MaxTypedLine) {
      // Typed as far as a terminal's line buffer takes; the program keeps the
      // first kLineCapacity bytes.
      std::string character(1, c);
      TakeRest(c, &character);
      line += character;
      Echo(character);
    }
  }
}

WidgetOutput::int_type WidgetOutput::overflow(int_type c) {
  if (c == traits_type::eof()) return traits_type::not_eof(c);
  buffer_.push_back(static_cast<char>(c));
  if (buffer_.size() >= FlushSize) sync();
  return c;
}

int WidgetOutput::sync() {
  if (!buffer_.empty()) PageWrite(buffer_.data(), static_cast<int>(buffer_.size()));
  buffer_.clear();
  return 0;
}

}  // namespace endgamebase::web
