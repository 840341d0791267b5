// Settings that live for the whole run and survive a new game.
#pragma once

#include <cstdint>

namespace chess {

// The level without a node budget: the search runs to its deepest iteration.
constexpr int16_t UnbudgetedLevel = 9;

inline int16_t Level = 9;           // 1..9; 0 only to make SetLevel ask
inline int16_t SelectiveDepth = 4;  // plies of the selective zone, 0..15
inline int16_t QuietLimit = 0;      // quiet non-checking probes per path, 0 or 1

// The settings of a program start.
inline void ResetSettings() {
  Level = 9;
  SelectiveDepth = 4;
  QuietLimit = 0;
}

enum Mode : int16_t { PlayMode = 0, MonitorMode = 1, SetupMode = 2 };

}  // namespace chess
