// chess-uci: the engine of chess on the UCI protocol, on standard input and
// output.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "session.h"

namespace {

constexpr const char* Usage =
    "Usage: chess-uci [bench | --help | --version]\n"
    "Speaks the UCI protocol on standard input and output.\n"
    "  bench      search the benchmark positions and print nodes and nodes per second\n"
    "  --help     show this help\n"
    "  --version  show the version\n";

// Writes one protocol line at once; a closed output is ignored.
void WriteLine(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(STDOUT_FILENO, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    done += std::size_t(wrote);
  }
}

// The protocol's options, for the help.
void PrintOptions() {
  std::printf("\nOptions (setoption name NAME value VALUE):\n");
  for (const chess::uci::OptionInfo& option : chess::uci::EngineOptions()) {
    const std::string range =
        option.spin ? ", " + std::to_string(option.min) + " to " + std::to_string(option.max) : "";
    std::printf("  %s (%s, default %s%s)\n      %s\n", option.name.c_str(), option.spin ? "spin" : "check",
                option.defaultValue.c_str(), range.c_str(), option.meaning.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  const chess::uci::LineSink out = WriteLine;
  if (argc == 1) {
    chess::uci::RunSession(STDIN_FILENO, out);
    return 0;
  }
  const std::string_view argument = argv[1];
  if (argc == 2 && argument == "--help") {
    std::fputs(Usage, stdout);
    PrintOptions();
    return 0;
  }
  if (argc == 2 && argument == "--version") {
    std::printf("%s\n", chess::uci::EngineName().c_str());
    return 0;
  }
  if (argc == 2 && argument == "bench") {
    chess::uci::RunBench(out);
    return 0;
  }
  const bool known = argument == "bench" || argument == "--help" || argument == "--version";
  std::fprintf(stderr, "chess-uci: unknown argument '%s'\n%s", argv[known ? 2 : 1], Usage);
  return 2;
}
