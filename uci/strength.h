// The measured strength of the program's levels, for UCI_LimitStrength and
// UCI_Elo: each level's Elo on Stockfish 15.1's UCI_Elo scale at 10 s + 0.1 s
// (uci/ladder.py; the figures and their intervals in uci/README.md).
#pragma once

#include <array>
#include <cstdint>

namespace chess::uci {

constexpr std::array<int16_t, 9> LevelElo = {1523, 1509, 1628, 1670, 1725, 1722, 1694, 1733, 1820};

constexpr int16_t WeakestElo() {
  int16_t weakest = LevelElo[0];
  for (const int16_t elo : LevelElo) weakest = elo < weakest ? elo : weakest;
  return weakest;
}

constexpr int16_t StrongestElo() {
  int16_t strongest = LevelElo[0];
  for (const int16_t elo : LevelElo) strongest = elo > strongest ? elo : strongest;
  return strongest;
}

// The level whose measured Elo is nearest; of two as near, the lower level.
constexpr int16_t LevelForElo(int elo) {
  int best = 0;
  for (int i = 1; i < int(LevelElo.size()); ++i) {
    const int distance = elo > LevelElo[i] ? elo - LevelElo[i] : LevelElo[i] - elo;
    const int bestDistance = elo > LevelElo[best] ? elo - LevelElo[best] : LevelElo[best] - elo;
    if (distance < bestDistance) best = i;
  }
  return int16_t(best + 1);
}

}  // namespace chess::uci
