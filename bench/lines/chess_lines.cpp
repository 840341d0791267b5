// Memory and time of the move entry of chess for lines of growing length:
// "e2e4" followed by N more bytes and Enter, typed into the terminal device
// on a pseudo-terminal of its own. Keys beyond the entry's four characters
// are read and dropped.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "bench/support/pseudo_terminal.h"
#include "control/moveentry.h"
#include "peak_memory.h"
#include "platform/program_exit.h"
#include "platform/terminal/terminal_device.h"

namespace {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
}

// Types "e2e4", extra bytes 'x' and Enter.
void TypeLine(int master, long long extra) {
  WriteAll(master, "e2e4");
  const std::string chunk(1 << 16, 'x');
  for (long long left = extra; left > 0; left -= static_cast<long long>(chunk.size())) {
    WriteAll(master, std::string_view(chunk).substr(
                         0, static_cast<std::size_t>(std::min<long long>(left, chunk.size()))));
  }
  WriteAll(master, "\r");
}

}  // namespace

int main() {
  using chess::platform::terminalDevice;
  const chess::bench::PseudoTerminal pty = chess::bench::OpenPseudoTerminal();
  const int master = pty.master, terminal = pty.terminal;
  if (terminal < 0) {
    std::printf("cannot open a pseudo-terminal\n");
    return 1;
  }
  // What the device shows is read and dropped, so that it never waits.
  std::thread drain([master] {
    char buffer[1 << 16];
    while (read(master, buffer, sizeof buffer) > 0) {
    }
  });
  int status = 0;
  try {
    terminalDevice.Start(terminal, terminal);
    std::printf("chess: the move entry, e2e4 and N extra bytes on a pseudo-terminal\n");
    std::printf("%12s %10s %12s %16s\n", "N", "seconds", "ns per byte", "peak memory KB");
    for (const long long extra : {1000LL, 10'000'000LL, 100'000'000LL}) {
      std::thread typist(TypeLine, master, extra);
      const auto start = std::chrono::steady_clock::now();
      chess::InputMove();
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      typist.join();
      if (std::string_view(chess::InputLine.data(), chess::InputLine.size()) != "e2e4") {
        std::printf("the entry did not read e2e4\n");
        status = 1;
        break;
      }
      std::printf("%12lld %10.3f %12.3f %16ld\n", extra, seconds, seconds * 1e9 / extra, PeakKilobytes());
    }
    terminalDevice.Restore();
  } catch (const chess::platform::ProgramExit& exit) {
    status = exit.status;
  }
  close(terminal);
  drain.join();
  close(master);
  return status;
}
