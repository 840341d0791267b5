#include "platform/terminal/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

#include "platform/dos/open_files.h"

namespace chess::platform {

namespace {

constexpr char LeaveSequence[] = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";

volatile std::sig_atomic_t terminalTaken = 0;
volatile std::sig_atomic_t resizePending = 0;
int savedInput = -1;
int savedOutput = -1;
termios savedModes{};

void EndOnSignal(int signal) {
  RemoveTemporaryFiles();
  RestoreTerminal();
  _exit(128 + signal);
}

// A fault, found by the processor or sent from outside: after the clean-up
// the default action ends the process with the signal (and its core dump).
void EndOnFault(int signal) {
  RemoveTemporaryFiles();
  RestoreTerminal();
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, signal);
  sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
  raise(signal);
}

void NoteResize(int) { resizePending = 1; }

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void RememberTerminal(int inputFd, int outputFd, const termios& saved) {
  savedInput = inputFd;
  savedOutput = outputFd;
  savedModes = saved;
  terminalTaken = 1;
}

bool TerminalTaken() { return terminalTaken != 0; }

void RestoreTerminal() {
  if (!terminalTaken) return;
  terminalTaken = 0;
  ssize_t ignored = write(savedOutput, LeaveSequence, sizeof LeaveSequence - 1);
  (void)ignored;
  tcsetattr(savedInput, TCSADRAIN, &savedModes);
}

void InstallSignalHandlers() {
  for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM}) {
    Install(signal, EndOnSignal, 0);
  }
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) Install(signal, EndOnFault, 0);
  Install(SIGWINCH, NoteResize, 0);
  Install(SIGPIPE, SIG_IGN, 0);
  // Past a file-size limit a write fails with EFBIG, which a save reports.
  Install(SIGXFSZ, SIG_IGN, 0);
}

bool ResizePending() { return resizePending != 0; }

void ClearResizePending() { resizePending = 0; }

}  // namespace chess::platform
