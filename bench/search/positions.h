// The positions of the search benchmark, one move each from the opening to
// the endings; the search tests pin their trees down.
#pragma once

#include <string_view>

namespace chess::bench {

struct BenchPosition {
  const char* name;
  const char* fen;
};

inline constexpr BenchPosition benchPositions[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
    {"ruy lopez", "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3"},
    {"italian", "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R b KQkq - 0 5"},
    {"queen's gambit", "rnbqkb1r/ppp2ppp/4pn2/3p2B1/2PP4/2N5/PP2PPPP/R2QKBNR b KQkq - 3 4"},
    {"middle game", "r1bq1rk1/ppp2ppp/2np1n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQ1RK1 w - - 0 7"},
    {"open middle game", "r2q1rk1/pp2bppp/2n1pn2/3p4/3P4/2NBPN2/PP3PPP/R2Q1RK1 w - - 0 10"},
    {"rook ending", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"},
    {"pawn ending", "8/5k2/3p4/1p1Pp2p/pP2Pp1P/P4P1K/8/8 b - - 0 1"},
    {"queen ending", "8/6k1/6p1/8/4Q3/6P1/5PK1/3q4 w - - 0 1"},
    {"mate in three", "r5rk/5p1p/5R2/4B3/8/8/7P/7K w - - 0 1"},
};

// The FEN of the position called name; empty when there is none.
constexpr std::string_view BenchFen(std::string_view name) {
  for (const BenchPosition& position : benchPositions) {
    if (name == position.name) return position.fen;
  }
  return {};
}

}  // namespace chess::bench
