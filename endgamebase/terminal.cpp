#include "terminal.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "keybytes.h"

namespace endgamebase {
namespace {

// The signals whose default action ends the process: those that come from
// outside (a file-size limit on the output, a closed pipe, timers) and the
// faults, found by the processor or sent with kill.
constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                  SIGXFSZ, SIGPIPE, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

termios savedSettings;
volatile std::sig_atomic_t rawModeActive = 0;
termios rawSettings;  // the key mode in force while rawModeActive is set
// Set when fg has continued the program; the next read draws the screen anew.
volatile std::sig_atomic_t resumed = 0;

// How long the rest of a key may take to arrive after its first byte.
constexpr int RestOfKeyTimeoutMs = 50;

void RestoreSettings() {
  if (rawModeActive) {
    tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
    rawModeActive = 0;
  }
}

// Restores the terminal, then lets the signal end the program as it would have.
extern "C" void OnEndingSignal(int signal) {
  RestoreSettings();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Control-Z: the user's settings go back before the program stops; on fg the
// key mode is taken again if a key was being read, and the screen is drawn
// anew before the next byte is read. Control-Z stops the whole
// process group at once, so the shell may already have taken the terminal
// back from a parent (make) when the settings are restored: SIGTTOU is
// blocked meanwhile, or it would stop the program before its own stop.
extern "C" void OnSuspend(int) {
  const int savedErrno = errno;
  const bool inKeyMode = rawModeActive != 0;
  sigset_t ttou, before;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &before);
  if (inKeyMode) tcsetattr(STDIN_FILENO, TCSANOW, &savedSettings);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &stop, &ours);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  raise(SIGTSTP);  // stops here until the shell continues the program
  sigaction(SIGTSTP, &ours, nullptr);
  if (inKeyMode) tcsetattr(STDIN_FILENO, TCSANOW, &rawSettings);
  resumed = 1;
  errno = savedErrno;
}

// Reads one byte; returns 1, or 0 at the end of input (in polling mode also when nothing waits).
// A stop and fg while it waits interrupt the read: the screen is drawn anew and the wait
// goes on.
int ReadByte(char& c) {
  for (;;) {
    if (resumed) {
      resumed = 0;
      RedrawScreen();
    }
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n >= 0) return static_cast<int>(n);
    if (errno != EINTR) return 0;
  }
}

void SetRawMode() {
  rawSettings = savedSettings;
  rawSettings.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  rawSettings.c_cc[VMIN] = 1;
  rawSettings.c_cc[VTIME] = 0;
  rawModeActive = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &rawSettings);
}

// Whether a byte arrives within the time.
bool ByteArrives(int timeoutMs) {
  pollfd wait{STDIN_FILENO, POLLIN, 0};
  for (;;) {
    const int ready = poll(&wait, 1, timeoutMs);
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) return false;
  }
}

}  // namespace

std::optional<std::string> TerminalTooSmall(int fd, int columns, int rows) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || (size.ws_col == 0 && size.ws_row == 0)) return std::nullopt;
  if (size.ws_col >= columns && size.ws_row >= rows) return std::nullopt;
  return "endgamebase needs a terminal of at least " + std::to_string(columns) + " x " +
         std::to_string(rows) + "; this one has " + std::to_string(size.ws_col) + " x " +
         std::to_string(size.ws_row);
}

TerminalInput::TerminalInput() {
  tcgetattr(STDIN_FILENO, &savedSettings);
  resumed = 0;
  for (const int signal : kEndingSignals) std::signal(signal, OnEndingSignal);
  struct sigaction suspend {};
  suspend.sa_handler = OnSuspend;
  sigemptyset(&suspend.sa_mask);
  sigaction(SIGTSTP, &suspend, nullptr);
}

TerminalInput::~TerminalInput() {
  RestoreSettings();
  for (const int signal : kEndingSignals) std::signal(signal, SIG_DFL);
  std::signal(SIGTSTP, SIG_DFL);
}

int TerminalInput::PeekByte(int timeoutMs) {
  if (held_ >= 0) return held_;
  char c = 0;
  if (!ByteArrives(timeoutMs) || ReadByte(c) != 1) return -1;
  held_ = static_cast<unsigned char>(c);
  return held_;
}

bool TerminalInput::NextByte(char& c) {
  if (held_ >= 0) {
    c = static_cast<char>(held_);
    held_ = -1;
    return true;
  }
  return ReadByte(c) == 1;
}

std::optional<char> TerminalInput::ReadKey() {
  SetRawMode();
  char key = 0;
  const bool got = NextByte(key);
  if (got) {
    TakeRestOfKey(
        static_cast<unsigned char>(key), [this] { return PeekByte(RestOfKeyTimeoutMs); },
        [this] { held_ = -1; });
  }
  RestoreSettings();
  if (!got) return std::nullopt;
  return key;
}

bool TerminalInput::EchoesLines() const { return (savedSettings.c_lflag & ECHO) != 0; }

std::optional<std::string> TerminalInput::ReadLine() {
  std::string line;
  char c;
  if (held_ >= 0) {
    // A byte read in key mode after a key: not echoed by the terminal yet.
    c = static_cast<char>(held_);
    const ssize_t ignored = write(STDOUT_FILENO, &c, 1);
    (void)ignored;
  }
  bool any = false;
  while (NextByte(c)) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kLineCapacity) line.push_back(c);
  }
  if (!any) return std::nullopt;
  DropCarriageReturn(line);
  return line;
}

}  // namespace endgamebase
