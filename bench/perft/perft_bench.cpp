// Perft of the start position to depth 6 and of "Kiwipete" to depth 4, with
// leaves, seconds and leaves per second. Kiwipete's published depth-4 count
// includes under-promotions to bishop and rook, which the engine does not
// generate; its own count is printed.
#include <chrono>
#include <cstdio>
#include <string>

#include "control/program_state.h"
#include "notation/fen.h"
#include "perft.h"
#include "platform/headless/headless.h"

namespace {

struct Case {
  const char* name;
  const char* fen;
  int depth;
};

constexpr Case cases[] = {
    {"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 6},
    {"kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 4},
};

}  // namespace

int main() {
  chess::platform::headless::Use();
  for (const Case& c : cases) {
    chess::ResetProgramState();
    std::string error;
    if (!chess::fen::LoadFen(c.fen, error)) {
      std::fprintf(stderr, "%s: %s\n", c.name, error.c_str());
      return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const uint64_t leaves = chess::perft::CountLeaves(c.depth);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-9s depth %d: %llu leaves, %.3f s, %.0f leaves/s\n", c.name, c.depth,
                static_cast<unsigned long long>(leaves), seconds,
                seconds > 0 ? double(leaves) / seconds : 0.0);
  }
  return 0;
}
