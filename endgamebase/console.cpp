/*
 * Converts texts to UTF-8, writes them to the attached stream and keeps a copy from which
 * RedrawScreen can rebuild the screen. AttachConsole must come before any reading or writing,
 * because both pointers start null. The free read functions flush first, so a prompt is visible
 * while the program waits, and turn an empty optional into EndOfInput.
 */
#include "console.h"

#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "codepage.h"
#include "keybytes.h"

namespace endgamebase {
namespace {

constexpr std::string_view kClearSequence = "\x1b[H\x1b[2J";

// What the screen has shown since it was last cleared, as UTF-8; of a long analysis only
// the last lines are kept.
std::string shownText;
constexpr std::size_t kShownLimit = 1 << 16;

void Remember(std::string_view utf8) {
  if (!consoleClears) return;
  shownText += utf8;
  // Past 65536 bytes about the newer half stays: at 65540 bytes the search for a line feed starts
  // at 32772, and the cut falls just after it, so the copy begins with a whole line.
  if (shownText.size() > kShownLimit) {
    const std::size_t from = shownText.size() - kShownLimit / 2;
    const std::size_t lineEnd = shownText.find('\n', from);
    shownText.erase(0, lineEnd == std::string::npos ? from : lineEnd + 1);
  }
}

void Show(std::string_view utf8) {
  *consoleOutput << utf8;
  Remember(utf8);
}

}  // namespace

std::optional<char> StreamInput::ReadKey() {
  char c;
  if (!stream_.get(c)) return std::nullopt;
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
  // Tells an empty line, which is an answer, from the end of input, which yields nothing.
  bool any = false;
  while (stream_.get(c)) {
    any = true;
    if (c == '\n') break;
    line.push_back(c);
    // The 16th byte ends the line at once; ignore then also takes the line feed, so the next read
    // starts on a fresh line.
    if (line.size() == kLineCapacity) {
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
  shownText.clear();
}

void ClearScreen() {
  shownText.clear();
  if (consoleClears) *consoleOutput << kClearSequence;
}

void RedrawScreen() {
  if (!consoleClears) return;
  *consoleOutput << kClearSequence << shownText;
  consoleOutput->flush();
}

void WriteText(std::string_view cp437) { Show(Cp437ToUtf8(cp437)); }

void WriteNumber(int64_t number) { Show(std::to_string(number)); }

void EndLine() { Show("\n"); }

void WriteLine(std::string_view cp437) {
  WriteText(cp437);
  EndLine();
}

std::string ReadLine() {
  consoleOutput->flush();
  std::optional<std::string> line = consoleInput->ReadLine();
  if (!line) throw EndOfInput{};
  // The terminal has already shown the answer, so it is only remembered, not written again.
  if (consoleInput->EchoesLines()) Remember(*line + '\n');
  return *line;
}

char ReadKey() {
  consoleOutput->flush();
  std::optional<char> key = consoleInput->ReadKey();
  if (!key) throw EndOfInput{};
  return *key;
}

}  // namespace endgamebase
