// Cost of KeyWaiting on the window device, which the search calls at every
// node. Uses the display of DISPLAY, or starts a virtual X server (Xvfb) of
// its own when there is none.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/support/keywait_timing.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/window/window_device.h"

namespace {

using chess::bench::BareLoop;
using chess::bench::Clock;
using chess::bench::IdleCpuShare;
using chess::bench::MeasureBareLoop;
using chess::bench::OverheadPerCallNs;
using chess::bench::PrintBareLoop;
using chess::bench::Seconds;
using chess::bench::Work;
using chess::platform::windowDevice;

// Starts Xvfb on a free display and points DISPLAY at it; its process id, or
// 0 when it cannot be started.
pid_t StartXvfb() {
  // Xvfb reports the number of the display it chose through this pipe.
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    // Keeps the server's messages out of the benchmark's output.
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    // The write end stays open across execlp, so the server can use it under the same descriptor
    // number, passed as text.
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1400x1100x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit leaves without flushing the output buffers copied from
    // the parent, which would otherwise be printed twice.
    _exit(127);
  }
  // The parent must give up its own write end: otherwise the read below would never see the end of
  // the pipe when the child exits without writing, and would wait forever.
  close(pipeFds[1]);
  char number[16] = {};
  // Blocks until the server has written its number or is gone. A failed fork skips the read and
  // counts as a failure.
  const ssize_t got = pid > 0 ? read(pipeFds[0], number, sizeof number - 1) : -1;
  close(pipeFds[0]);
  if (got <= 0) {
    // Collects the ended child, so that no zombie process remains.
    if (pid > 0) waitpid(pid, nullptr, 0);
    return 0;
  }
  // The number arrives with a line end: "99\n" becomes ":99" once the loop below has trimmed it.
  std::string display = ":" + std::string(number, static_cast<std::size_t>(got));
  while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
  setenv("DISPLAY", display.c_str(), 1);
  return pid;
}

// Pictures shown per second while the screen changes all the time.
double PresentsPerSecond() {
  // The counter runs from the start of the device, so only the difference over this loop counts.
  const long long before = windowDevice.Presents();
  const auto start = Clock::now();
  uint32_t state = 1;
  for (long long i = 0; Clock::now() - start < std::chrono::milliseconds(500); ++i) {
    Work(state);
    chess::platform::DrawCell(1, 1, static_cast<uint8_t>('0' + i % 10), 15);
    if (chess::platform::KeyWaiting()) break;
  }
  return (windowDevice.Presents() - before) / Seconds(Clock::now() - start);
}

}  // namespace

int main() {
  pid_t xvfb = 0;
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY is treated like a missing one.
  if (display == nullptr || display[0] == '\0') {
    xvfb = StartXvfb();
    if (xvfb == 0) {
      std::printf("no display and no Xvfb: nothing measured\n");
      return 0;
    }
  }
  // Has to come before the device starts, so that the window opens on the X display chosen above
  // and not on a Wayland session.
  unsetenv("WAYLAND_DISPLAY");
  int status = 0;
  try {
    if (!chess::platform::StartWindowDevice()) {
      std::printf("the window does not open on %s: nothing measured\n", std::getenv("DISPLAY"));
    } else {
      // Off for the timed loops and on again for the idle measurement, which is about the CPU use
      // of mere waiting.
      windowDevice.napWhenIdle = false;
      const BareLoop loop = MeasureBareLoop(300'000'000, [] { return windowDevice.EventPumps(); });
      // drawUnitNs only receives the unit time of the drawing run; the unit time printed is that
      // of the run without drawing.
      double unitNs = 0, drawUnitNs = 0;
      const double overhead = OverheadPerCallNs(5'000'000, false, unitNs);
      const double drawOverhead = OverheadPerCallNs(5'000'000, true, drawUnitNs);
      const double presentRate = PresentsPerSecond();

      windowDevice.napWhenIdle = true;
      const double idleCpu = IdleCpuShare();
      windowDevice.Restore();

      std::printf("KeyWaiting on the window device (%s, factor %d)\n", std::getenv("DISPLAY"),
                  windowDevice.Factor());
      PrintBareLoop(loop, "events");
      std::printf("  in a loop of %.0f ns work units: %.2f ns added per call\n", unitNs, overhead);
      std::printf("  the same with a text cell rewritten every 1000 units: %.2f ns added per call\n",
                  drawOverhead);
      std::printf("  with a cell rewritten at every call: %.0f pictures shown per second\n", presentRate);
      std::printf("  a loop that only waits for a key uses %.1f %% of a core\n", idleCpu * 100);
    }
  } catch (const chess::platform::ProgramExit& exit) {
    status = exit.status;
  }
  // Stops only a server started here; a display that was already there is left alone. A
  // ProgramExit caught above also passes through this cleanup.
  if (xvfb != 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return status;
}
