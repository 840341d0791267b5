/*
 * Runs TerminalDevice on one end of a pseudo-terminal while the test types and reads the screen at
 * the other. After Start, the public ReadKey, KeyWaiting and DrawCell act on that device. Start
 * needs the terminal size set beforehand and throws ProgramExit when it refuses. The fixture
 * selects the headless device before and after each test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/terminal/terminal_device.h"

namespace chess::platform {
namespace {

// A pseudo-terminal: the device runs on its terminal end, the test plays the
// user at the other.
class PseudoTerminal {
 public:
  PseudoTerminal(int columns, int rows) {
    // On any failure terminal stays -1, so a test must check Ready() first. O_NOCTTY keeps the
    // pair from becoming the test process's controlling terminal.
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master, TIOCSWINSZ, &size);
  }
  ~PseudoTerminal() {
    if (terminal >= 0) close(terminal);
    if (master >= 0) close(master);
  }
  bool Ready() const { return terminal >= 0; }
  void Type(std::string_view keys) const {
    ASSERT_EQ(write(master, keys.data(), keys.size()), ssize_t(keys.size()));
  }
  // Everything the device has written so far.
  std::string Shown() {
    // Reads until the terminal has been quiet for 20 ms. Output gathers over calls, so a test that
    // wants only new output drains with Shown() and then clears output.
    char buffer[65536];
    pollfd wait{master, POLLIN, 0};
    while (poll(&wait, 1, 20) > 0) {
      const ssize_t got = read(master, buffer, sizeof buffer);
      if (got <= 0) break;
      output.append(buffer, static_cast<std::size_t>(got));
    }
    return output;
  }

  int master = -1;
  int terminal = -1;
  std::string output;
};

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

class TerminalDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Use();
    unsetenv("COLORTERM");  // 16 colours
  }
  void TearDown() override { headless::Use(); }
};

TEST_F(TerminalDeviceTest, ShowsCellsReadsKeysAndRestoresTheTerminalOnBreak) {
  PseudoTerminal pty(80, 30);
  ASSERT_TRUE(pty.Ready());
  termios before{};
  ASSERT_EQ(tcgetattr(pty.terminal, &before), 0);
  TerminalDevice device;
  device.Start(pty.terminal, pty.terminal);
  EXPECT_EQ(pty.Shown().substr(0, 8), "\x1b[?1049h");

  pty.Type("\x1b[A");
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  pty.Shown();
  pty.output.clear();
  DrawCell(5, 3, 0x94, 15);  // ö: written at terminal column 5, row 3
  pty.Type("q\x7f\r");
  EXPECT_EQ(ReadKey(), 'q');
  EXPECT_EQ(ReadKey(), KeyBackspace);
  EXPECT_EQ(ReadKey(), KeyEnter);
  const std::string shown = pty.Shown();
  // The escape puts row before column, hence 3;5. Colour 15 becomes 97 on background 40, and byte
  // 0x94 becomes UTF-8 c3 b6. An exact match also shows that the typed keys were not echoed.
  EXPECT_EQ(shown, "\x1b[3;5H\x1b[0;97;40m\xc3\xb6\x1b[0m");

  // A lone ESC is a key once the sequence timeout has passed.
  pty.Type("\x1b");
  EXPECT_EQ(ReadKey(), KeyEscape);

  // Control-C ends the program from the key-waiting poll.
  pty.Type("\x03");
  int status = -1;
  const auto start = std::chrono::steady_clock::now();
  // One KeyWaiting call may skip the terminal, so it is repeated for up to five seconds; status
  // stays -1 if no exit comes.
  try {
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) KeyWaiting();
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, BreakStatus);
  termios after{};
  ASSERT_EQ(tcgetattr(pty.terminal, &after), 0);
  // The device is still alive here, so the modes must have been restored before the exception
  // reached the test, not by a destructor.
  EXPECT_TRUE(SameModes(before, after));
  const std::string last = pty.Shown();
  EXPECT_EQ(last.substr(last.size() - 8), "\x1b[?1049l");
  EXPECT_NE(last.find("\x1b[?25h"), std::string::npos);
}

TEST_F(TerminalDeviceTest, KeyWaitingLooksAtTheTerminalOnlyNowAndThen) {
  PseudoTerminal pty(100, 40);
  ASSERT_TRUE(pty.Ready());
  TerminalDevice device;
  device.Start(pty.terminal, pty.terminal);
  // Sleeping between idle polls would stretch the million calls far beyond a second.
  device.napWhenIdle = false;
  for (int i = 0; i < 1'000'000; ++i) KeyWaiting();
  // A million calls take well under a second, so a poll every 2 ms at most.
  EXPECT_LT(device.DevicePolls(), 500);
  pty.Type("k");
  const auto start = std::chrono::steady_clock::now();
  // KeyWaiting does not consume, so the key that ends this loop is still there for the check and
  // for ReadKey.
  while (!KeyWaiting() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
  }
  EXPECT_TRUE(KeyWaiting());
  EXPECT_EQ(ReadKey(), 'k');
  device.Restore();
}

TEST_F(TerminalDeviceTest, RefusesATerminalSmallerThan80By30) {
  PseudoTerminal pty(70, 24);
  ASSERT_TRUE(pty.Ready());
  TerminalDevice device;
  ::testing::internal::CaptureStderr();
  int status = -1;
  try {
    device.Start(pty.terminal, pty.terminal);
  } catch (const ProgramExit& exit) {
    status = exit.status;
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "chess needs a terminal of at least 80 x 30; this one has 70 x 24\n");
  // Refusal comes before the first byte of output, so the user's screen is left as it was.
  EXPECT_EQ(pty.Shown(), "");

  // Descriptors that are no terminal: the message says which.
  PseudoTerminal large(80, 30);
  // Exactly the minimum size, so only the redirected descriptors can cause the refusals below.
  ASSERT_TRUE(large.Ready());
  const int notATerminal = open("/dev/null", O_RDWR);
  struct Case {
    int input, output;
    const char* reason;
  };
  const Case cases[] = {
      {notATerminal, notATerminal, "standard input and output are redirected"},
      {notATerminal, large.terminal, "standard input is redirected"},
      {large.terminal, notATerminal, "standard output is redirected"},
  };
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    // Reset each time, or the 1 from the previous refusal would hide a Start that returned.
    status = -1;
    try {
      device.Start(c.input, c.output);
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              std::string("chess needs a terminal of at least 80 x 30; ") + c.reason + "\n");
  }
  close(notATerminal);
}

}  // namespace
}  // namespace chess::platform
