// Peak resident memory of the process, for the line benchmarks.
#pragma once

#include <sys/resource.h>

inline long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}
