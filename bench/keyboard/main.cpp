// Cost of KeyWaiting on the terminal device, which the search calls at every
// node. Runs the device on a pseudo-terminal of its own, so it needs no
// terminal around it; without one it measures the headless device.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bench/support/pseudo_terminal.h"
#include "platform/headless.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/terminal_device.h"

namespace {

using Clock = std::chrono::steady_clock;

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

// Calls per second of a bare loop of KeyWaiting.
double BareCallsPerSecond(long long calls) {
  long long waiting = 0;
  const auto start = Clock::now();
  for (long long i = 0; i < calls; ++i) waiting += chess::platform::KeyWaiting();
  const double seconds = Seconds(Clock::now() - start);
  if (waiting != 0) std::printf("  (a key was waiting)\n");
  return calls / seconds;
}

// Nanoseconds KeyWaiting adds to each of many small work units.
// The best of five runs of each loop, to keep noise out.
double OverheadPerCallNs(long long units, double& unitNs) {
  uint32_t state = 1;
  double plain = 1e9, polled = 1e9;
  for (int run = 0; run < 5; ++run) {
    auto start = Clock::now();
    for (long long i = 0; i < units; ++i) Work(state);
    plain = std::min(plain, Seconds(Clock::now() - start));
    start = Clock::now();
    for (long long i = 0; i < units; ++i) {
      Work(state);
      if (chess::platform::KeyWaiting()) break;
    }
    polled = std::min(polled, Seconds(Clock::now() - start));
  }
  unitNs = plain / units * 1e9;
  return (polled - plain) / units * 1e9;
}

}  // namespace

int main() {
  using chess::platform::terminalDevice;
  const chess::bench::PseudoTerminal pty = chess::bench::OpenPseudoTerminal();
  const int master = pty.master, terminal = pty.terminal;
  if (terminal < 0) {
    std::printf("cannot open a pseudo-terminal: measuring the headless device instead\n");
    chess::platform::headless::Use();
    std::printf("KeyWaiting (headless): %.0f million calls per second\n",
                BareCallsPerSecond(200'000'000) / 1e6);
    return 0;
  }
  try {
    terminalDevice.Start(terminal, terminal);
    terminalDevice.napWhenIdle = false;
    const long long calls = 300'000'000;
    const long long pollsBefore = terminalDevice.DevicePolls();
    const auto start = Clock::now();
    const double perSecond = BareCallsPerSecond(calls);
    const double seconds = Seconds(Clock::now() - start);
    const long long polls = terminalDevice.DevicePolls() - pollsBefore;
    double unitNs = 0;
    const double overhead = OverheadPerCallNs(5'000'000, unitNs);

    terminalDevice.napWhenIdle = true;
    const double cpuBefore = CpuSeconds();
    const auto idleStart = Clock::now();
    // The loop of the program that waits until a key is waiting: nothing
    // but KeyWaiting, checked against the clock only now and then here.
    while (Clock::now() - idleStart < std::chrono::milliseconds(500)) {
      for (int i = 0; i < 100'000; ++i) chess::platform::KeyWaiting();
    }
    const double idleCpu = (CpuSeconds() - cpuBefore) / Seconds(Clock::now() - idleStart);
    terminalDevice.Restore();

    std::printf("KeyWaiting on the terminal device (pseudo-terminal, 80 x 30)\n");
    std::printf("  bare loop:         %.0f million calls per second, %.2f ns per call\n", perSecond / 1e6,
                1e9 / perSecond);
    std::printf("  terminal looked at %lld times in %.2f s (every %.2f ms)\n", polls, seconds,
                polls ? seconds * 1e3 / polls : 0.0);
    std::printf("  in a loop of %.0f ns work units: %.2f ns added per call\n", unitNs, overhead);
    std::printf("  a loop that only waits for a key uses %.1f %% of a core\n", idleCpu * 100);
  } catch (const chess::platform::ProgramExit& exit) {
    return exit.status;
  }
  close(terminal);
  close(master);
  return 0;
}
