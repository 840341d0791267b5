// What a harness does with the verdict of one input: a failed property is a
// crash for libFuzzer, so that it keeps the input as a reproducer.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline int Report(const std::string& failure) {
  if (failure.empty()) return 0;
  std::fprintf(stderr, "property failed: %s\n", failure.c_str());
  std::abort();
}
