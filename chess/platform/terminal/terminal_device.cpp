/*
 * Runs the screen and keyboard over a pair of terminal descriptors. Drawing calls update view and
 * set dirty; Flush composes view into wanted, has RenderChanges append the differences from shown
 * to pending, and writes pending out. Input is read by TakeInput into bytes and turned by
 * DecodeInput into keys, from which ReadKey pops. Start must come first, since Flush does nothing
 * until active is set. Resizes and resumes are noted as flags by signal handlers, and the next
 * Flush answers them with a full redraw.
 */
#include "platform/terminal/terminal_device.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>

#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/terminal_signals.h"
#include "platform/terminal/terminal_suspend.h"

namespace chess::platform {

namespace {

constexpr std::string_view EnterSequence = "\x1b[?1049h\x1b[?7l\x1b[?25l\x1b[0m\x1b[2J";
constexpr std::string_view TooSmallText = "chess needs a terminal of at least 80 x 30";

// Monotonic time, so setting the system clock does not disturb the flush and escape timeouts.
long long NowNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Columns and rows of the terminal, or 0 x 0 when it does not tell.
void TerminalSize(int fd, int& columns, int& rows) {
  winsize size{};
  columns = rows = 0;
  if (ioctl(fd, TIOCGWINSZ, &size) == 0) {
    columns = size.ws_col;
    rows = size.ws_row;
  }
}

// A size of 0 x 0 means unknown and is accepted.
bool LargeEnough(int columns, int rows) {
  return (columns == 0 && rows == 0) || (columns >= TextColumns && rows >= TextRows);
}

// What is wrong with descriptors that are no terminal, for the message.
std::string NoTerminalReason(bool inputIsTerminal, bool outputIsTerminal) {
  if (!inputIsTerminal && !outputIsTerminal) return "; standard input and output are redirected";
  return inputIsTerminal ? "; standard output is redirected" : "; standard input is redirected";
}

}  // namespace

TerminalDevice::~TerminalDevice() { Restore(); }

void TerminalDevice::Start(int inputFd, int outputFd) {
  // The checks come before any mode is changed, so a refusal leaves the terminal as it was.
  const bool inputIsTerminal = isatty(inputFd) != 0, outputIsTerminal = isatty(outputFd) != 0;
  if (!inputIsTerminal || !outputIsTerminal)
    EndProgramWithMessage(std::string(TooSmallText) + NoTerminalReason(inputIsTerminal, outputIsTerminal));
  int columns = 0, rows = 0;
  TerminalSize(outputFd, columns, rows);
  if (!LargeEnough(columns, rows)) {
    EndProgramWithMessage(std::string(TooSmallText) + "; this one has " + std::to_string(columns) + " x " +
                          std::to_string(rows));
  }
  termios saved{};
  if (tcgetattr(inputFd, &saved) != 0) EndProgramWithMessage(TooSmallText);
  termios raw = saved;
  raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  raw.c_oflag &= ~OPOST;
  raw.c_cflag |= CS8;
  // Without ISIG, Control-C and Control-Z arrive as bytes instead of raising signals.
  raw.c_lflag &= ~(ECHO | ICANON | IEXTEN | ISIG);
  // With both at 0 a read returns at once; waiting is left to poll.
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;

  input = inputFd;
  output = outputFd;
  colourMode = ColourModeFor(std::getenv("NO_COLOR"), std::getenv("TERM"), std::getenv("COLORTERM"));
  pending.reserve(1 << 18);
  keys.Clear();
  byteCount = 0;
  tooSmall = false;
  view.Clear();
  InvalidateGrid(shown);
  dirty = true;

  // The saved modes are stored before tcsetattr changes them, so a signal arriving in between can
  // already restore the terminal.
  RememberTerminal(inputFd, outputFd, saved);
  PrepareSuspend(inputFd, outputFd, saved, raw);
  tcsetattr(inputFd, TCSADRAIN, &raw);
  active = true;
  WriteOut(EnterSequence);
  Activate(*this);
  lastFlush = NowNs();
  throttle.Start(lastFlush);
}

void TerminalDevice::Restore() {
  if (!active) return;
  // Cleared first, so a second call, such as the one from the destructor, does nothing.
  active = false;
  RestoreTerminal();
}

void TerminalDevice::WriteOut(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(output, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    // The descriptor is non-blocking and full: wait up to 100 ms for room, then try again.
    if (written < 0 && errno == EAGAIN) {
      pollfd wait{output, POLLOUT, 0};
      poll(&wait, 1, 100);
      continue;
    }
    if (written <= 0) return;  // the terminal is gone; nothing more to show
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

void TerminalDevice::HandleResize() {
  // The flags are cleared before the size is read, so a resize arriving later sets its flag again
  // and is handled by the next Flush.
  ClearResizePending();
  ClearResumePending();
  int columns = 0, rows = 0;
  TerminalSize(output, columns, rows);
  tooSmall = !LargeEnough(columns, rows);
  pending += "\x1b[0m\x1b[2J";
  InvalidateGrid(shown);
  if (tooSmall) {
    pending += "\x1b[1;1H";
    pending += TooSmallText;
  }
  dirty = true;
}

void TerminalDevice::Flush() {
  if (!active) return;
  if (ResizePending() || ResumePending()) HandleResize();
  // While the terminal is too small nothing is composed and the message stays; the next resize
  // sets dirty again.
  if (dirty && !tooSmall) {
    view.ComposeAll(wanted);
    RenderChanges(wanted, shown, colourMode, pending);
  }
  dirty = false;
  if (!pending.empty()) WriteOut(pending);
  pending.clear();
  lastFlush = NowNs();
}

void TerminalDevice::ScreenCleared() {
  view.Clear();
  dirty = true;
}

void TerminalDevice::ImagePut(int x, int y, const uint8_t* image, bool inverted) {
  view.ImagePut(x, y, image, inverted);
  dirty = true;
}

void TerminalDevice::RectangleDrawn(int left, int top, int right, int bottom) {
  view.RectangleDrawn(left, top, right, bottom);
  dirty = true;
}

void TerminalDevice::CellDrawn(int column, int row) {
  view.CellDrawn(column, row);
  dirty = true;
}

// The bell sounds with the next Flush, not at once.
void TerminalDevice::Bell() { pending += '\a'; }

void TerminalDevice::DecodeInput(bool final) {
  while (byteCount > 0) {
    // A full buffer counts as final, or an unfinished sequence could block it with no room left to
    // read more.
    const DecodedKey key =
        DecodeKey(std::span<const uint8_t>(bytes, byteCount), final || byteCount == sizeof bytes);
    if (key.consumed == 0) return;
    if (key.length == 1 && key.bytes[0] == KeyBreak) EndProgram(BreakStatus);
    if (key.length == 1 && key.bytes[0] == KeySuspend) {
      // Returns once the program is continued; only then is the key removed below.
      SuspendProgram();
    } else {
      keys.Push(key.bytes, key.length);
    }
    std::memmove(bytes, bytes + key.consumed, byteCount - key.consumed);
    byteCount -= key.consumed;
  }
}

void TerminalDevice::TakeInput(int timeoutMs) {
  pollfd wait{input, POLLIN, 0};
  const int ready = poll(&wait, 1, timeoutMs);
  // Waiting input is read before a hang-up is acted on. A poll interrupted by a signal gives -1
  // and falls through, so ReadKey comes round to Flush and sees a resize.
  if (ready > 0 && (wait.revents & POLLIN)) {
    const ssize_t got = read(input, bytes + byteCount, sizeof bytes - byteCount);
    if (got > 0) {
      byteCount += static_cast<std::size_t>(got);
      lastByteTime = NowNs();
    }
  } else if (ready > 0 && (wait.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    EndProgram(1);  // the terminal went away
  }
  // An ESC followed by nothing for 30 ms is thereby decoded as the key itself.
  DecodeInput(byteCount > 0 && NowNs() - lastByteTime >= EscapeTimeoutNs);
}

bool TerminalDevice::KeyWaiting() {
  if (!keys.Empty()) return true;
  if (!throttle.StrideEnds()) return false;
  return PollDevice();
}

bool TerminalDevice::PollDevice() {
  const long long now = NowNs();
  const PollThrottle::Look look = throttle.Due(now, napWhenIdle);
  if (look == PollThrottle::Look::Not) return false;
  const bool idle = look == PollThrottle::Look::Idle;
  ++devicePolls;
  // A program that keeps polling still gets its drawing shown, about every 20 ms.
  if (idle || ResizePending() || ResumePending() || now - lastFlush >= FlushIntervalNs) Flush();
  TakeInput(idle ? PollThrottle::IdleNapMs : 0);
  if (idle) throttle.Slept(NowNs());
  return !keys.Empty();
}

uint8_t TerminalDevice::ReadKey() {
  while (keys.Empty()) {
    Flush();
    int timeoutMs = -1;
    if (byteCount > 0) {
      // Rounded up to whole milliseconds: 500,000 ns left gives 1, where rounding down would give
      // 0 and spin. The lower bound of 0 matters because -1 would make poll wait for ever.
      const long long left = EscapeTimeoutNs - (NowNs() - lastByteTime);
      timeoutMs = static_cast<int>(std::max(0LL, (left + 999'999) / 1'000'000));
    }
    TakeInput(timeoutMs);
  }
  return keys.Pop();
}

}  // namespace chess::platform
