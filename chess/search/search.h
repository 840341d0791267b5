// The search entry: one call per node of the tree.
#pragma once

#include <cstdint>

namespace chess {

enum EntryKind : uint8_t {
  EnterQuiet = 0,
  EnterCapture = 1,
  EnterEvasion = 2,
  EnterNetEvasion = 4,
  EnterSeventh = 5,
  EnterProbe = 6,
  EnterCheckProbe = 7,
};

// Thrown by search when ESC is pressed; caught by ComputerMove only.
struct SearchAbort {};

// Score of the position for the side to move (fail-soft).
int16_t search(int16_t depth, int16_t alpha, int16_t beta, EntryKind kind);

}  // namespace chess
