// perft "<FEN>" <depth> [--divide]: counts the leaves of the engine's move
// tree. The count stands alone on the last line of the output.
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "fen.h"
#include "perft.h"
#include "platform/headless.h"
#include "platform/program_exit.h"

namespace {

constexpr int MaxDepth = 20;

int Usage() {
  std::fprintf(stderr, "usage: perft \"<FEN>\" <depth 0..%d> [--divide]\n", MaxDepth);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) return Usage();
  bool divide = false;
  if (argc == 4) {
    if (std::string_view(argv[3]) != "--divide") return Usage();
    divide = true;
  }
  const std::string_view depthText = argv[2];
  int depth = -1;
  const auto [end, status] = std::from_chars(depthText.data(), depthText.data() + depthText.size(), depth);
  if (status != std::errc() || end != depthText.data() + depthText.size() || depth < 0 || depth > MaxDepth) {
    return Usage();
  }

  // The generator's internal-error message waits for a key: answer it from a
  // script on the headless device instead of a terminal.
  chess::platform::headless::Use();
  chess::platform::headless::PushKeys(std::string(4096, ' '));

  std::string error;
  if (!chess::fen::LoadFen(argv[1], error)) {
    std::fprintf(stderr, "perft: malformed FEN: %s\n", error.c_str());
    return 2;
  }
  if (chess::perft::KingCapturable()) {
    std::fprintf(stderr, "perft: illegal position: the side to move can capture the opposing king\n");
    return 2;
  }

  try {
    uint64_t total = 0;
    if (divide && depth > 0) {
      for (const auto& line : chess::perft::Divide(depth)) {
        std::printf("%s: %llu\n", chess::perft::MoveName(line.move).c_str(),
                    static_cast<unsigned long long>(line.leaves));
        total += line.leaves;
      }
    } else {
      total = chess::perft::CountLeaves(depth);
    }
    std::printf("%llu\n", static_cast<unsigned long long>(total));
  } catch (const chess::platform::ProgramExit& exit) {
    std::fprintf(stderr, "perft: the move generator ended the program (status %d)\n", exit.status);
    return exit.status == 0 ? 1 : exit.status;
  }
  return 0;
}
