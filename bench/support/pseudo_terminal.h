// A pseudo-terminal of 80 x 30 cells for benchmarks that run the terminal
// device without a terminal around them.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>

namespace chess::bench {

struct PseudoTerminal {
  int master = -1;
  int terminal = -1;  // -1 when none could be opened
};

inline PseudoTerminal OpenPseudoTerminal() {
  PseudoTerminal pty;
  pty.master = posix_openpt(O_RDWR | O_NOCTTY);
  if (pty.master >= 0 && grantpt(pty.master) == 0 && unlockpt(pty.master) == 0)
    pty.terminal = open(ptsname(pty.master), O_RDWR | O_NOCTTY);
  if (pty.terminal < 0) return pty;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 30;
  ioctl(pty.master, TIOCSWINSZ, &size);
  return pty;
}

}  // namespace chess::bench
