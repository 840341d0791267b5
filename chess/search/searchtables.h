// Tables the search keeps between nodes, iterations and computer moves.
#pragma once

#include <array>
#include <cstdint>

#include "board/position.h"

namespace chess {

constexpr int MaxPly = 41;  // plies 0 to 40

// Row p is the best line from the node at ply p, starting at element p and
// ended by a record with from == 0.
inline std::array<std::array<Move, MaxPly>, MaxPly> pvTable{};
// The best line of the last root update, ended by from == 0.
inline std::array<Move, MaxPly> mainline{};
inline bool followPv = false;
// Per ply: slots 0 and 1 for nodes not in check, 2 and 3 for nodes in check.
inline std::array<std::array<Move, 4>, MaxPly> killers{};
inline int16_t parentMoveCount = 0;
inline int16_t RootScore = 0;
inline int16_t quietProbes = 0;

}  // namespace chess
