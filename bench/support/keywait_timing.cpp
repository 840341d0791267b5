/*
 * Times platform::KeyWaiting on the active device, in a bare loop, between units of work and as an
 * idle loop. MeasureBareLoop wraps BareCallsPerSecond with readings of the device's own counter,
 * and PrintBareLoop formats what it returns. The caller chooses the device and its settings
 * beforehand.
 */
#include "bench/support/keywait_timing.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "platform/display.h"
#include "platform/keyboard.h"

namespace chess::bench {

namespace {

// Work with, when drawing, a text cell rewritten every 1000th unit.
void WorkUnit(uint32_t& state, long long i, bool drawing) {
  Work(state);
  if (drawing && i % 1000 == 0) platform::DrawCell(1, 1, static_cast<uint8_t>('0' + i % 10), 15);
}

}  // namespace

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double BareCallsPerSecond(long long calls) {
  // Adds up the results, so that a key waiting during the run is noticed and reported with the
  // figure.
  long long waiting = 0;
  const auto start = Clock::now();
  for (long long i = 0; i < calls; ++i) waiting += platform::KeyWaiting();
  const double seconds = Seconds(Clock::now() - start);
  if (waiting != 0) std::printf("  (a key was waiting)\n");
  return calls / seconds;
}

BareLoop MeasureBareLoop(long long calls, long long (*looks)()) {
  BareLoop loop;
  const long long looksBefore = looks();
  const auto start = Clock::now();
  loop.callsPerSecond = BareCallsPerSecond(calls);
  loop.seconds = Seconds(Clock::now() - start);
  loop.looks = looks() - looksBefore;
  return loop;
}

void PrintBareLoop(const BareLoop& loop, const char* host) {
  std::printf("  bare loop:         %.0f million calls per second, %.2f ns per call\n",
              loop.callsPerSecond / 1e6, 1e9 / loop.callsPerSecond);
  std::printf("  %s looked at %lld times in %.2f s (every %.2f ms)\n", host, loop.looks, loop.seconds,
              loop.looks ? loop.seconds * 1e3 / loop.looks : 0.0);
}

double OverheadPerCallNs(long long units, bool drawing, double& unitNs) {
  uint32_t state = 1;
  // Start values above any real run, so the first run replaces them. Taking the minimum drops runs
  // slowed by other activity on the machine.
  double plain = 1e9, polled = 1e9;
  for (int run = 0; run < 5; ++run) {
    auto start = Clock::now();
    for (long long i = 0; i < units; ++i) WorkUnit(state, i, drawing);
    plain = std::min(plain, Seconds(Clock::now() - start));
    start = Clock::now();
    for (long long i = 0; i < units; ++i) {
      WorkUnit(state, i, drawing);
      if (platform::KeyWaiting()) break;
    }
    polled = std::min(polled, Seconds(Clock::now() - start));
  }
  unitNs = plain / units * 1e9;
  // With 5,000,000 units, 0.25 s plain and 0.26 s polled give 50 ns per unit and 2 ns added per
  // call. Timing noise can make a very small difference negative.
  return (polled - plain) / units * 1e9;
}

// The clock is looked at only every 100000 calls, so that the loop is
// nothing but KeyWaiting.
double IdleCpuShare() {
  const double cpuBefore = CpuSeconds();
  const auto start = Clock::now();
  while (Clock::now() - start < std::chrono::milliseconds(500)) {
    for (int i = 0; i < 100'000; ++i) platform::KeyWaiting();
  }
  // Divides by the time really elapsed, because the last batch of calls can run past the half
  // second. 0.05 CPU seconds in 0.5 s give 0.1.
  return (CpuSeconds() - cpuBefore) / Seconds(Clock::now() - start);
}

}  // namespace chess::bench
