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
// Per ply two killer pairs: the pair of nodes not in check starts at slot
// QuietKillers, the pair of nodes in check at CheckKillers.
constexpr int QuietKillers = 0;
constexpr int CheckKillers = 2;
constexpr int KillerSlots = 4;
inline std::array<std::array<Move, KillerSlots>, MaxPly> killers{};
inline int16_t parentMoveCount = 0;
inline int16_t RootScore = 0;
inline int16_t quietProbes = 0;

// The tables as at program start: empty lines, no killers.
inline void ResetSearchTables() {
  pvTable = {};
  mainline = {};
  followPv = false;
  killers = {};
  parentMoveCount = 0;
  RootScore = 0;
  quietProbes = 0;
}

}  // namespace chess
