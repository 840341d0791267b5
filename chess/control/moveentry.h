// Reading the user's line and finding a typed move among the legal moves.
#pragma once

#include <array>
#include <cstdint>

namespace chess {

inline std::array<char, 4> InputLine{};
inline int16_t EnteredFrom = 0;
inline int16_t EnteredTo = 0;

// No line read, no move entered.
void ResetMoveEntry();

// Reads lines until one is acceptable: "q...", a command letter alone, or a
// move in coordinate form (which sets EnteredFrom and EnteredTo).
void InputMove();
// Index into RootMoves of the legal move from -> to, or NotInList; asks for the
// piece of a promotion and rewrites the record's type.
int16_t MatchMove(int16_t from, int16_t to);

}  // namespace chess
