/*
 * Carries all text and input through the source and stream set by AttachConsole, which must run
 * first because both pointers start as null. Reads flush the output beforehand so that a prompt is
 * visible, and turn an empty optional into EndOfInput.
 */
#include "console.h"

#include <istream>
#include <limits>
#include <ostream>

#include "codepage.h"
#include "keybytes.h"

namespace endgamebase {

std::optional<char> StreamInput::ReadKey() {
  char c;
  if (!stream_.get(c)) return std::nullopt;
  // Only the first byte is returned; the remaining bytes of a longer key are consumed here so that
  // they don't count as further keys.
  TakeRestOfKey(
      static_cast<unsigned char>(c),
      [this] {
        const auto next = stream_.peek();
        return next == std::istream::traits_type::eof() ? -1 : static_cast<int>(next);
      },
      [this] { stream_.get(); });
  return c;
}

std::optional<std::string> StreamInput::ReadLine() {
  std::string line;
  char c;
  // Tells an empty line, returned as "", from the end of input, returned as nothing.
  bool any = false;
  while (stream_.get(c)) {
    any = true;
    if (c == '\n') break;
    line.push_back(c);
    if (line.size() == kLineCapacity) {
      // Also consumes the line feed, so the next read starts on a new line.
      stream_.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
      break;
    }
  }
  if (!any) return std::nullopt;
  DropCarriageReturn(line);
  return line;
}

void AttachConsole(InputSource& input, std::ostream& output, bool clearsScreen) {
  consoleInput = &input;
  consoleOutput = &output;
  consoleClears = clearsScreen;
}

void ClearScreen() {
  if (consoleClears) *consoleOutput << "\x1b[H\x1b[2J";
}

void WriteText(std::string_view cp437) { *consoleOutput << Cp437ToUtf8(cp437); }

void WriteNumber(int64_t number) { *consoleOutput << number; }

void EndLine() { *consoleOutput << '\n'; }

void WriteLine(std::string_view cp437) {
  WriteText(cp437);
  EndLine();
}

std::string ReadLine() {
  consoleOutput->flush();
  std::optional<std::string> line = consoleInput->ReadLine();
  if (!line) throw EndOfInput{};
  return *line;
}

char ReadKey() {
  consoleOutput->flush();
  std::optional<char> key = consoleInput->ReadKey();
  if (!key) throw EndOfInput{};
  return *key;
}

}  // namespace endgamebase
