#include "board/repetition.h"

#include "board/position.h"

namespace chess {

namespace {

// Entries below the sentinel do not exist: origin 0, a target matching no
// square.
constexpr HistoryEntry beforeHistory = {-1, 0};

inline HistoryEntry EntryAt(int p) { return p >= -1 ? HistoryAt(p) : beforeHistory; }

}  // namespace

// Walks back over the reversible moves of both sides, looking for the two
// pieces that last moved returning to squares they occupied before.
bool repeat() {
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
