// The text console: output that scrolls line by line, a screen clear, lines read with echo
// and keys read without echo. Texts written are code page 437 and leave as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace endgamebase {

// A line keeps at most its first kLineCapacity bytes; the rest up to the
// line feed is read and dropped. Every answer the program takes is shorter.
inline constexpr std::size_t kLineCapacity = 16;

// Where keys and lines come from.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // One key (any byte), or nothing at the end of input.
  virtual std::optional<char> ReadKey() = 0;
  // One line without its line feed and cut to kLineCapacity bytes, or nothing
  // at the end of input.
  virtual std::optional<std::string> ReadLine() = 0;
  // Whether the lines read stand on the screen beside the output (a terminal's echo).
  virtual bool EchoesLines() const { return false; }
};

// Keys and lines read as bytes from a stream (a script, a pipe, a test); nothing is echoed.
// A key is any one byte, a line feed included, or one UTF-8 character or escape sequence; a
// line ends at a line feed (a carriage return before it is dropped) or at the end of input.
class StreamInput : public InputSource {
 public:
  explicit StreamInput(std::istream& stream) : stream_(stream) {}
  std::optional<char> ReadKey() override;
  std::optional<std::string> ReadLine() override;

 private:
  std::istream& stream_;
};

// Thrown when the input ends; the program then ends with status 0.
struct EndOfInput {};

inline InputSource* consoleInput = nullptr;
inline std::ostream* consoleOutput = nullptr;
inline bool consoleClears = false;  // clearing writes the terminal's escape sequence

// Connects the console to its input and output.
void AttachConsole(InputSource& input, std::ostream& output, bool clearsScreen);

void ClearScreen();
// Writes anew what the screen has shown since it was last cleared, the echoed answers
// included, after another program had the terminal (Control-Z and fg).
void RedrawScreen();
void WriteText(std::string_view cp437);
void WriteNumber(int64_t number);
void EndLine();
// Writes a text and ends the line.
void WriteLine(std::string_view cp437);
// Reads a line (echoed by the terminal, if there is one); throws EndOfInput.
std::string ReadLine();
// Reads one key without echo; throws EndOfInput.
char ReadKey();

}  // namespace endgamebase
