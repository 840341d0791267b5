// Cost of KeyWaiting on the window device, which the search calls at every
// node. Uses the display of DISPLAY, or starts a virtual X server (Xvfb) of
// its own when there is none.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/window/window_device.h"

namespace {

using Clock = std::chrono::steady_clock;
using chess::platform::windowDevice;

double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Roughly the work of a small search node, kept from being optimised away.
volatile uint32_t sink = 0;
inline void Work(uint32_t& state) {
  for (int i = 0; i < 40; ++i) state = state * 1664525u + 1013904223u;
  sink = state;
}

// Starts Xvfb on a free display and points DISPLAY at it; its process id, or
// 0 when it cannot be started.
pid_t StartXvfb() {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return 0;
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    const std::string fd = std::to_string(pipeFds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1400x1100x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  char number[16] = {};
  const ssize_t got = pid > 0 ? read(pipeFds[0], number, sizeof number - 1) : -1;
  close(pipeFds[0]);
  if (got <= 0) {
    if (pid > 0) waitpid(pid, nullptr, 0);
    return 0;
  }
  std::string display = ":" + std::string(number, static_cast<std::size_t>(got));
  while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
  setenv("DISPLAY", display.c_str(), 1);
  return pid;
}

// Calls per second of a bare loop of KeyWaiting.
double BareCallsPerSecond(long long calls) {
  long long waiting = 0;
  const auto start = Clock::now();
  for (long long i = 0; i < calls; ++i) waiting += chess::platform::KeyWaiting();
  const double seconds = Seconds(Clock::now() - start);
  if (waiting != 0) std::printf("  (a key was waiting)\n");
  return calls / seconds;
}

// Nanoseconds KeyWaiting adds to each of many small work units; with
// drawing, every 1000th unit also rewrites a text cell, so that the window
// is shown again as often as it may be. The best of five runs.
double OverheadPerCallNs(long long units, bool drawing, double& unitNs) {
  uint32_t state = 1;
  double plain = 1e9, polled = 1e9;
  for (int run = 0; run < 5; ++run) {
    auto start = Clock::now();
    for (long long i = 0; i < units; ++i) {
      Work(state);
      if (drawing && i % 1000 == 0) chess::platform::DrawCell(1, 1, static_cast<uint8_t>('0' + i % 10), 15);
    }
    plain = std::min(plain, Seconds(Clock::now() - start));
    start = Clock::now();
    for (long long i = 0; i < units; ++i) {
      Work(state);
      if (drawing && i % 1000 == 0) chess::platform::DrawCell(1, 1, static_cast<uint8_t>('0' + i % 10), 15);
      if (chess::platform::KeyWaiting()) break;
    }
    polled = std::min(polled, Seconds(Clock::now() - start));
  }
  unitNs = plain / units * 1e9;
  return (polled - plain) / units * 1e9;
}

// Pictures shown per second while the screen changes all the time.
double PresentsPerSecond() {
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
  if (display == nullptr || display[0] == '\0') {
    xvfb = StartXvfb();
    if (xvfb == 0) {
      std::printf("no display and no Xvfb: nothing measured\n");
      return 0;
    }
  }
  unsetenv("WAYLAND_DISPLAY");
  int status = 0;
  try {
    if (!chess::platform::StartWindowDevice()) {
      std::printf("the window does not open on %s: nothing measured\n", std::getenv("DISPLAY"));
    } else {
      windowDevice.napWhenIdle = false;
      const long long calls = 300'000'000;
      const long long pumpsBefore = windowDevice.EventPumps();
      const auto start = Clock::now();
      const double perSecond = BareCallsPerSecond(calls);
      const double seconds = Seconds(Clock::now() - start);
      const long long pumps = windowDevice.EventPumps() - pumpsBefore;
      double unitNs = 0, drawUnitNs = 0;
      const double overhead = OverheadPerCallNs(5'000'000, false, unitNs);
      const double drawOverhead = OverheadPerCallNs(5'000'000, true, drawUnitNs);
      const double presentRate = PresentsPerSecond();

      windowDevice.napWhenIdle = true;
      const double cpuBefore = CpuSeconds();
      const auto idleStart = Clock::now();
      // The loop of the program that waits until a key is waiting.
      while (Clock::now() - idleStart < std::chrono::milliseconds(500)) {
        for (int i = 0; i < 100'000; ++i) chess::platform::KeyWaiting();
      }
      const double idleCpu = (CpuSeconds() - cpuBefore) / Seconds(Clock::now() - idleStart);
      windowDevice.Restore();

      std::printf("KeyWaiting on the window device (%s, factor %d)\n", std::getenv("DISPLAY"),
                  windowDevice.Factor());
      std::printf("  bare loop:         %.0f million calls per second, %.2f ns per call\n", perSecond / 1e6,
                  1e9 / perSecond);
      std::printf("  events looked at %lld times in %.2f s (every %.2f ms)\n", pumps, seconds,
                  pumps ? seconds * 1e3 / pumps : 0.0);
      std::printf("  in a loop of %.0f ns work units: %.2f ns added per call\n", unitNs, overhead);
      std::printf("  the same with a text cell rewritten every 1000 units: %.2f ns added per call\n",
                  drawOverhead);
      std::printf("  with a cell rewritten at every call: %.0f pictures shown per second\n", presentRate);
      std::printf("  a loop that only waits for a key uses %.1f %% of a core\n", idleCpu * 100);
    }
  } catch (const chess::platform::ProgramExit& exit) {
    status = exit.status;
  }
  if (xvfb != 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return status;
}
