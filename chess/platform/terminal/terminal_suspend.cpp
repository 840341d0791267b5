#include "platform/terminal/terminal_suspend.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/terminal/terminal_signals.h"

namespace chess::platform {

namespace {

constexpr char ReenterSequence[] = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";

int suspendInput = -1;
int suspendOutput = -1;
termios userModes{};
termios programModes{};
volatile std::sig_atomic_t resumePending = 0;
volatile std::sig_atomic_t stopWholeGroup = 0;

void InstallSuspendHandler(void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
}

// Async-signal-safe: gives the terminal back, stops with the default action,
// and on continuing takes the terminal again if the program had it. After
// Control-Z as a key the terminal goes back before anything stops.
void SuspendOnSignal(int) {
  const int savedErrno = errno;
  const bool hadTerminal = TerminalTaken();
  // A Control-Z of the terminal (or kill -TSTP of the group) stops a parent
  // at the same time, and its shell may take the terminal first: restore
  // with SIGTTOU blocked, or it would stop the program before its own stop.
  sigset_t ttou, before;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &before);
  RestoreTerminal();
  sigprocmask(SIG_SETMASK, &before, nullptr);
  InstallSuspendHandler(SIG_DFL);
  sigset_t tstp;
  sigemptyset(&tstp);
  sigaddset(&tstp, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
  // Stopped here until the shell continues the program.
  if (stopWholeGroup) {
    stopWholeGroup = 0;
    kill(0, SIGTSTP);
  } else {
    raise(SIGTSTP);
  }
  sigprocmask(SIG_BLOCK, &tstp, nullptr);
  InstallSuspendHandler(SuspendOnSignal);
  if (hadTerminal) {
    tcsetattr(suspendInput, TCSADRAIN, &programModes);
    ssize_t ignored = write(suspendOutput, ReenterSequence, sizeof ReenterSequence - 1);
    (void)ignored;
    RememberTerminal(suspendInput, suspendOutput, userModes);
    resumePending = 1;
  }
  errno = savedErrno;
}

}  // namespace

void PrepareSuspend(int inputFd, int outputFd, const termios& saved, const termios& modes) {
  suspendInput = inputFd;
  suspendOutput = outputFd;
  userModes = saved;
  programModes = modes;
  InstallSuspendHandler(SuspendOnSignal);
}

void SuspendProgram() {
  stopWholeGroup = 1;
  raise(SIGTSTP);
}

bool ResumePending() { return resumePending != 0; }

void ClearResumePending() { resumePending = 0; }

}  // namespace chess::platform
