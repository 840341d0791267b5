// The information panel, the menus and the last-move line.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board/position.h"

namespace chess {

// Four characters such as e2e4; the promotion letter (D, S, L, T) in fourth
// place; "...." for an empty move.
std::array<char, 4> MoveToText(const Move& move);
void ShowSideToMove(int16_t legalCount);
void ShowBranch(const Move& move, int16_t index);
void ShowScore(int16_t score);
void ShowMenu(int16_t mode);
void ShowLastMove(int16_t recordIndex);
void ShowMessageAndWait(std::string_view text);
// " 4/0" at column 72 of row MenuRow + 2: the selective depth and quiet limit.
void ShowSelectiveSetting();

// An optional listener to what the search shows on the panel, for front ends
// that report it elsewhere; null in the program. Called after the panel has
// been written.
struct PanelListener {
  void (*branchShown)(const Move& move, int16_t index);
  void (*scoreShown)(int16_t score);
};
inline const PanelListener* panelListener = nullptr;

// No listener.
inline void ResetPanel() { panelListener = nullptr; }

}  // namespace chess
