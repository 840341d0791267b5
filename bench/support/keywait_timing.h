// The timing of KeyWaiting that the benchmarks of the devices share: wall and
// CPU seconds, a unit of work like a small search node's, and the loops that
// measure the calls on the active device.
#pragma once

#include <chrono>
#include <cstdint>

namespace chess::bench {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration span) { return std::chrono::duration<double>(span).count(); }

// User and system CPU seconds of the process.
double CpuSeconds();

// Roughly the work of a small search node, kept from being optimised away.
inline volatile uint32_t sink = 0;
inline void Work(uint32_t& state) {
  for (int i = 0; i < 40; ++i) state = state * 1664525u + 1013904223u;
  sink = state;
}

// Calls per second of a bare loop of KeyWaiting.
double BareCallsPerSecond(long long calls);

// A bare loop of KeyWaiting on a device: its speed, and how often the device
// looked at its host meanwhile.
struct BareLoop {
  double callsPerSecond = 0;
  double seconds = 0;
  long long looks = 0;
};
// looks: the device's count of its looks at the host.
BareLoop MeasureBareLoop(long long calls, long long (*looks)());
// Prints the loop's speed and "<host> looked at N times ...".
void PrintBareLoop(const BareLoop& loop, const char* host);

// Nanoseconds KeyWaiting adds to each of many small work units (unitNs: the
// time of a unit alone); with drawing, every 1000th unit also rewrites a text
// cell, so that the device shows the screen again as often as it may. The
// best of five runs.
double OverheadPerCallNs(long long units, bool drawing, double& unitNs);

// The share of a core that the program's loop that waits until a key is
// waiting (nothing but KeyWaiting) uses in half a second.
double IdleCpuShare();

}  // namespace chess::bench
