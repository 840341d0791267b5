// The computer's move: levels, iterative deepening, the ESC abort.
#pragma once

#include <cstdint>

#include "board/position.h"

namespace chess {

inline int32_t NodeLimit = 0;
inline int32_t NodeCount = 0;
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
