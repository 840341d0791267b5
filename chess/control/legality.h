// The legal moves of the game position and their order for the root search.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

namespace chess {

inline MoveList RootMoves{};
inline int16_t RootCount = 0;
inline std::array<int16_t, MoveListSize> RootOrder{};

// No moves: an empty list, count 0.
void ResetRootMoves();

// Marks the moves of RootMoves that leave the own king capturable
// (LeavesKingCapturable),
// lowers RootCount to the legal count and fills RootOrder.
void checkmoves();
// GenerateMoves into RootMoves and checkmoves; false, with checkmoves not
// run, when the side to move could capture the other king.
bool GenerateLegalRootMoves();
// Whether move (from, to and type) is a legal move of RootMoves after
// checkmoves; rook and bishop promotions stand where move entry makes them,
// on the queen promotion's record.
bool IsLegalRootMove(const Move& move);
// Tentative board change of checkmoves: board, kingSquare and side only.
void TryMove(const Move& move);
void UntryMove(const Move& move);

}  // namespace chess
