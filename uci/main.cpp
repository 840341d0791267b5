// chess-uci: the engine of chess on the UCI protocol, on standard input and
// output.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "session.h"

namespace {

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

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  const chess::uci::LineSink out = WriteLine;
  chess::uci::RunSession(STDIN_FILENO, out);
  return 0;
}
