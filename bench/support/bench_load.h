// Sets up a benchmark position for one computer move, as after a new game
// from a set-up position: the program state reset, the position read from
// FEN, an empty record and the root moves generated. A bad FEN ends the
// program with status 1.
#pragma once

namespace chess::bench {

void LoadBenchPosition(const char* fen);

}  // namespace chess::bench
