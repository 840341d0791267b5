// The computer's move: levels, iterative deepening, the ESC abort.
#pragma once

#include <cstdint>

#include "board/position.h"

namespace chess {

inline int32_t NodeLimit = 0;
// 64 bits, so that a search without a budget (level 9, chess-uci's go
// infinite) can count for as long as it runs.
inline int64_t NodeCount = 0;
// Levels 1 to 8 stop a search as ESC does once NodeCount passes this many
// times NodeLimit; ordinary searches end far below it. The budget benchmark
// raises it to see where searches end by themselves.
constexpr int32_t DefaultHardLimitFactor = 100;
inline int32_t HardLimitFactor = DefaultHardLimitFactor;
// NodeCount beyond which the current search stops (set per computer move).
inline int64_t HardNodeLimit = INT64_MAX;
inline int16_t IterationDepth = 0;
// WindowState: how the last iteration's score fell against its window.
constexpr uint8_t FailedHigh = 0;
constexpr uint8_t FailedLow = 1;
constexpr uint8_t InsideWindow = 2;
inline uint8_t WindowState = InsideWindow;
inline bool AbortFlag = false;
inline bool Continuing = false;
inline int16_t LastScore = 0;

// The computer-move state of a program start: no budget, no search to
// continue.
void ResetComputerMove();

// Asks for a level when Level is 0, then applies and shows it.
void SetLevel();
// Plays one move for the side to move (RootMoves checked, RootCount >= 1).
void ComputerMove();
void ShiftMainLine();
// After the opponent's move (already played and in the record): the next
// search goes on along the main line when the move is the reply it expected
// (from, to and type), else the line is emptied; the score changes sides.
void FollowOpponentMove(const Move& move);
void ShiftKillers();
void SaveRootState();
void RestoreRootState();

}  // namespace chess
