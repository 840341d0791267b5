#include "terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace endgamebase {
namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

termios savedSettings;
volatile std::sig_atomic_t rawModeActive = 0;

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

// Reads one byte; returns 1, or 0 at the end of input (in polling mode also when nothing waits).
int ReadByte(char& c) {
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n >= 0) return static_cast<int>(n);
    if (errno != EINTR) return 0;
  }
}

void SetRawMode(cc_t minimumBytes) {
  termios raw = savedSettings;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = minimumBytes;
  raw.c_cc[VTIME] = 0;
  rawModeActive = 1;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
}

}  // namespace

TerminalInput::TerminalInput() {
  tcgetattr(STDIN_FILENO, &savedSettings);
  for (const int signal : kEndingSignals) std::signal(signal, OnEndingSignal);
}

TerminalInput::~TerminalInput() {
  RestoreSettings();
  for (const int signal : kEndingSignals) std::signal(signal, SIG_DFL);
}

std::optional<char> TerminalInput::ReadKey() {
  SetRawMode(1);
  char key = 0;
  const int n = ReadByte(key);
  if (n == 1 && key == '\x1b') {
    // The rest of a function key's sequence belongs to the same key.
    SetRawMode(0);
    char rest;
    while (ReadByte(rest) == 1) {
    }
  }
  RestoreSettings();
  if (n != 1) return std::nullopt;
  return key;
}

std::optional<std::string> TerminalInput::ReadLine() {
  std::string line;
  char c;
  while (ReadByte(c) == 1) {
    if (c == '\n') return line;
    line.push_back(c);
  }
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace endgamebase
