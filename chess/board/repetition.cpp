#include "board/repetition.h"

#include "board/position.h"

namespace chess {

namespace {

// Entries below the sentinel do not exist: origin 0, a target matching no
// square.
constexpr HistoryEntry beforeHistory = {-1, 0};

inline HistoryEntry EntryAt(int p) {
  if (p >= -1) return HistoryAt(p);
  const int k = -p - 2;
  return k < gameHistoryLength ? gameHistory[k] : beforeHistory;
}

}  // namespace

void SetGameHistory(const HistoryEntry* entries, int count) {
  ClearGameHistory();
  if (count <= 0) return;
  HistoryAt(-1) = entries[count - 1];
  for (int k = 0; k < GameHistorySize && k + 1 < count; ++k) gameHistory[k] = entries[count - 2 - k];
  gameHistoryLength = count - 1 < GameHistorySize ? count - 1 : GameHistorySize;
}

void ClearGameHistory() {
  HistoryAt(-1) = historySentinel;
  gameHistoryLength = 0;
}

void ResetHistory() {
  historyTable = {};
  gameHistory = {};
  ClearGameHistory();
  gamePositionTest = nullptr;
}

// Walks back over the reversible moves of both sides, looking for the two
// pieces that last moved returning to squares they occupied before.
bool repeat() {
  if (gamePositionTest != nullptr && gamePositionTest()) return true;
  const int n = ply;
  const HistoryEntry last = EntryAt(n - 1);
  if (last.origin == 0) return false;
  const HistoryEntry previous = EntryAt(n - 2);
  if (previous.origin == 0) return false;
  const int16_t x = last.target;
  const int16_t y = previous.target;
  int i = n - 3;
  while (true) {
    if (EntryAt(i).target == x && EntryAt(i + 1).origin == y) return true;
    if (EntryAt(i).origin == 0) return false;
    --i;
    if (EntryAt(i).target == y && EntryAt(i + 1).origin == x) return true;
    if (EntryAt(i).origin == 0) return false;
    --i;
  }
}

}  // namespace chess
