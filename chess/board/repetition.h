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
constexpr HistoryEntry historySentinel = {0, SentinelOrigin};

// Entry 0 is the sentinel (target 0, origin SentinelOrigin); entry k + 1
// describes the move made at ply k. Use HistoryAt(ply) to address it by ply.
inline std::array<HistoryEntry, HistorySize + 1> historyTable = [] {
  std::array<HistoryEntry, HistorySize + 1> table{};
  table[0] = historySentinel;
  return table;
}();

// Entry of the move made at ply p (p = -1 is the sentinel).
inline HistoryEntry& HistoryAt(int p) { return historyTable[p + 1]; }

// Moves played before the root, for a front end that knows the game: the
// last of them takes the sentinel's place and the earlier ones stand below
// it, so that repeat finds positions of the game as it finds those of the
// path. The program never sets one: its history starts at the sentinel.
constexpr int GameHistorySize = 256;
// Entry of the move made k + 2 plies before the root (k = 0 stands below
// the sentinel's place); gameHistoryLength of them are in use.
inline std::array<HistoryEntry, GameHistorySize> gameHistory{};
inline int gameHistoryLength = 0;

// Puts the entries of the game's moves, oldest first, before the root; only
// the last GameHistorySize + 1 count. An empty list is ClearGameHistory.
void SetGameHistory(const HistoryEntry* entries, int count);
// Back to the sentinel alone.
void ClearGameHistory();
// Every entry empty and no game history: the state at start.
void ResetHistory();

// A further test of a front end that knows the game's positions: true when
// the position on the board is one of them. Null in the program.
inline bool (*gamePositionTest)() = nullptr;

// True when the current path has led back to a position already on it (or,
// with gamePositionTest, to a position of the game).
bool repeat();

}  // namespace chess
