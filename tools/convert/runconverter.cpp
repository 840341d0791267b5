/*
 * Wraps a converter so that it runs without a terminal and always ends in an exit status.
 * RunConverter settles the standard options first and passes the remaining arguments to
 * RunGuarded, which turns a ProgramExit thrown by the board code into a message.
 */
#include <iostream>

#include "converters.h"
#include "hostfiles.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "platform/utf8.h"
#include "screen/layout.h"

namespace chess::convert {

namespace {

// The message the board code left on the message row, as UTF-8 without the
// trailing blanks.
std::string MessageRowText() {
  const std::string row = platform::headless::RowText(MessageRow);
  std::string text;
  // The cast keeps characters above 127 from turning negative before the code page lookup.
  for (const char c : row) platform::AppendUtf8(text, platform::CodePageCharacter(static_cast<uint8_t>(c)));
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

}  // namespace

int RunGuarded(const char* name, Converter converter, const Arguments& args, std::ostream& out,
               std::ostream& err) {
  // The device must be in place before the converter runs: the handler below reads the message row
  // from it.
  platform::headless::Use();
  try {
    return converter(args, out, err);
  } catch (const platform::ProgramExit&) {
    err << name << ": the position is beyond what the program can play";
    const std::string message = MessageRowText();
    if (!message.empty()) err << " (" << message << ")";
    err << '\n';
    return ExitBadInput;
  }
}

int RunConverter(const cli::ToolInfo& tool, Converter converter, int argc, char** argv) {
  Arguments args(argv + 1, argv + argc);
  if (const auto status = cli::AnswerStandardOptions(tool, args, std::cout, std::cerr)) return *status;
  const std::string name(tool.name);
  const int status = RunGuarded(name.c_str(), converter, args, std::cout, std::cerr);
  // Buffered output may fail only when it is flushed, so the stream is tested afterwards; a
  // failure here replaces the converter's own status.
  std::cout.flush();
  if (!std::cout) {
    std::cerr << name << ": cannot write the standard output\n";
    return ExitIoFailure;
  }
  return status;
}

}  // namespace chess::convert
