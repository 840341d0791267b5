// The search entry: one call per node of the tree.
#pragma once

#include <cstdint>

#include "board/makemove.h"

namespace chess {

// How a node was entered. The first three are the MoveClass of the move that
// led to the node; value 3 does not occur.
enum EntryKind : uint8_t {
  EnterQuiet = QuietClass,
  EnterCapture = CaptureClass,
  EnterSeventh = SeventhClass,
  EnterEvasion = 2,
  EnterNetEvasion = 4,
  EnterProbe = 6,
  EnterCheckProbe = 7,
};

// Thrown by search when ESC is pressed; caught by ComputerMove only.
struct SearchAbort {};

// Score of the position for the side to move (fail-soft).
int16_t search(int16_t depth, int16_t alpha, int16_t beta, EntryKind kind);

}  // namespace chess
