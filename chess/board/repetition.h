// Repetition detection on the moves made since the root of the search.
#pragma once

#include <array>
#include <cstdint>

namespace chess {

struct HistoryEntry {
  int16_t target;
  int16_t origin;  // 0 when the move ends any repetition sequence
};

constexpr int HistorySize = 44;

// The origin of the sentinel entry: neither 0 nor a playing square.
constexpr int16_t SentinelOrigin = 255;

// Entry 0 is the sentinel (target 0, origin SentinelOrigin); entry k + 1
// describes the move made at ply k. Use HistoryAt(ply) to address it by ply.
inline std::array<HistoryEntry, HistorySize + 1> historyTable = [] {
  std::array<HistoryEntry, HistorySize + 1> table{};
  table[0] = {0, SentinelOrigin};
  return table;
}();

// Entry of the move made at ply p (p = -1 is the sentinel).
inline HistoryEntry& HistoryAt(int p) { return historyTable[p + 1]; }

// True when the current path has led back to a position already on it.
bool repeat();

}  // namespace chess
