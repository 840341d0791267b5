// The move of the endgame tables in a position of their three endings.
#pragma once

#include <optional>
#include <string>

namespace chess::uci {

struct TableMove {
  std::string move;   // as the bestmove gives it
  std::string score;  // "score mate N" (negative when mated) or "score cp 0"
  int lookups = 0;    // table values read
};

// For the position on the engine, its legal moves in RootMoves (loaded
// tables, at least one legal move): the stronger side's move that keeps the
// shortest mate; the lone king's move that holds out longest, or keeps the
// draw. Nothing when the position is not one of the three endings, a
// castling is still possible, or the stronger side cannot win it: the
// search plays those.
std::optional<TableMove> FindTableMove();

// Whether the position on the engine is one of the three endings with no
// castling left to the stronger side: where FindTableMove may answer.
bool InTableEnding();

}  // namespace chess::uci
