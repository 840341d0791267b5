// The score scale the search returns and the panel, the computer move and
// chess-uci read: centipawns, with mates at the far ends.
#pragma once

#include <cstdint>

namespace chess {

// The score of a node whose side to move can take the king. Shown, it means
// no search was made.
constexpr int16_t IllegalScore = 32767;
constexpr int16_t NoScore = IllegalScore;
// The score of mate at ply 0; a mate at ply p scores MateScore - p.
constexpr int16_t MateScore = 8000;
// Scores beyond this magnitude are mates.
constexpr int16_t MateBound = 7000;
// The score of a move that mates at once: nothing scores higher.
constexpr int16_t MateInOneScore = MateScore - 1;

constexpr bool IsMateScore(int16_t score) { return score > MateBound || score < -MateBound; }

// The number of moves to the mate of a mate score, counted for the side that
// mates: 1 for a mate with the next move; the side to move being mated in its
// next move counts 0.
constexpr int MateMoves(int16_t score) {
  const int plies = MateScore - (score < 0 ? -int(score) : int(score));
  return score > 0 ? plies / 2 + 1 : plies / 2;
}

}  // namespace chess
