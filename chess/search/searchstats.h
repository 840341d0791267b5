// Effort figures of the search, for the benchmark and the tests; the search's
// behaviour never depends on them.
#pragma once

#include <array>
#include <cstdint>

namespace chess {

// Calls of search since the program started.
inline uint64_t SearchCalls = 0;
// NodeCount after each completed iteration of the last computer move, by
// iteration depth (-1 where that depth was not completed).
inline std::array<int64_t, 17> NodeCountAfterIteration{};
// Deepest iteration of a computer move: 15 in the program; the benchmark
// lowers it to search to a fixed depth at level 9.
inline int16_t DeepestIteration = 15;
// Whether the last computer move was stopped by its level's hard limit.
inline bool HardLimitReached = false;
// The window the current iteration's root was searched with.
inline int16_t IterationAlpha = 0;
inline int16_t IterationBeta = 0;

inline void ResetSearchStats() {
  SearchCalls = 0;
  NodeCountAfterIteration = {};
  DeepestIteration = 15;
  HardLimitReached = false;
}

}  // namespace chess
