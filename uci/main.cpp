// chess-uci: the engine of chess on the UCI protocol, on standard input and
// output.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "chess_build.h"
#include "command_line.h"
#include "session.h"

namespace {

// Writes one protocol line at once; a closed output is ignored.
void WriteLine(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::size_t done = 0;
  // write may take only part of the text, so the loop goes on from done until the whole line is
  // out. A signal that interrupts the call leaves done unchanged and the same bytes are tried
  // again; other errors drop the rest of the line.
  while (done < text.size()) {
    const ssize_t wrote = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += std::size_t(wrote);
  }
}

// The rest of the help: the argument and the protocol's options.
std::string HelpDetails() {
  std::string text =
      "  bench      search the benchmark positions and print nodes and nodes per second\n\n"
      "Options (setoption name NAME value VALUE):\n";
  for (const chess::uci::OptionInfo& option : chess::uci::EngineOptions()) {
    const std::string range =
        option.spin ? ", " + std::to_string(option.min) + " to " + std::to_string(option.max) : "";
    text += "  " + option.name + " (" + (option.spin ? "spin" : "check") + ", default " +
            option.defaultValue + range + ")\n      " + option.meaning + "\n";
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  // With the signal ignored, writing to a closed pipe makes write fail, which WriteLine turns into
  // a return, instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  const std::string details = HelpDetails();
  const chess::cli::ToolInfo tool{
      "chess-uci", "[bench]", "Speaks the UCI protocol on standard input and output.",
      details,     {},        chess::build::Release};
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = chess::cli::AnswerStandardOptions(tool, args, std::cout, std::cerr)) return *status;
  const chess::uci::LineSink out = WriteLine;
  if (args.empty()) {
    chess::uci::RunSession(STDIN_FILENO, out);
    return 0;
  }
  if (args.size() == 1 && args[0] == "bench") {
    chess::uci::RunBench(out);
    return 0;
  }
  // Names the first argument that is not understood: "foo bar" reports foo, "bench foo" reports
  // foo. Index 1 exists in the second case, because "bench" alone has returned above.
  std::cerr << "chess-uci: unknown argument '" << args[args[0] == "bench" ? 1 : 0] << "'\n";
  return chess::cli::UsageError(tool, std::cerr);
}
