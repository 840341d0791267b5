// endgamebase's console in the page: the program runs in a Web Worker, the
// terminal widget's bytes (UTF-8, escape sequences) arrive through a ring in
// shared memory and the output goes to the widget as it is flushed. Lines are
// edited and echoed here as a terminal's line mode would; keys are read
// without echo.
#pragma once

#include <streambuf>
#include <string>

#include "console.h"

namespace endgamebase::web {

// Thrown on Control-C: the program ends as on the signal.
struct Interrupted {};

class WidgetInput : public InputSource {
 public:
  explicit WidgetInput(std::ostream& echo) : echo_(echo) {}
  std::optional<char> ReadKey() override;
  std::optional<std::string> ReadLine() override;

 private:
  // The next byte the widget sent, waiting for it.
  char NextByte();
  // Whether a byte arrives within timeoutMs.
  bool ByteWithin(double timeoutMs);
  // The next byte without taking it, or -1 when none arrives within timeoutMs.
  int PeekByte(double timeoutMs);
  // Takes the rest of the key that starts with first (a UTF-8 character, an
  // escape sequence), appending it to into when given.
  void TakeRest(char first, std::string* into = nullptr);
  void Echo(std::string_view text);

  std::ostream& echo_;
  std::string pending_;
};

// Output to the widget: kept until flushed, or until it grows large.
class WidgetOutput : public std::streambuf {
 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  std::string buffer_;
};

}  // namespace endgamebase::web
