// The legal moves of the game position and their order for the root search.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

namespace chess {

inline MoveList RootMoves{};
inline int16_t RootCount = 0;
inline std::array<int16_t, MoveListSize> RootOrder{};

// Marks the moves of RootMoves that leave the own king capturable
// (LeavesKingCapturable),
// lowers RootCount to the legal count and fills RootOrder.
void checkmoves();
// Tentative board change of checkmoves: board, kingSquare and side only.
void TryMove(const Move& move);
void UntryMove(const Move& move);

}  // namespace chess
