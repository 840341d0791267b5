// perft "<FEN>" <depth> [--divide]: counts the leaves of the engine's move
// tree. The count stands alone on the last line of the output.
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/notation.h"
#include "command_line.h"
#include "notation/fen.h"
#include "perft.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"

namespace {

// The help text and the error message for DEPTH give the same limit; keep them in step.
constexpr int MaxDepth = 20;

const chess::cli::ToolInfo perftTool{
    "perft",
    "\"FEN\" DEPTH [--divide]",
    "Counts the leaves of the move tree of the position FEN to DEPTH plies (0 to 20), as\n"
    "the engine generates it (promotions to queen and knight only).",
    "  --divide   also print each root move with the count below it\n\n"
    "The count stands alone on the last line. Exit status: 0 on success, 2 for a wrong\n"
    "argument, a malformed FEN or an illegal position.\n",
    {"--divide"}};

int Usage() { return chess::cli::UsageError(perftTool, std::cerr); }

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (const auto status = chess::cli::AnswerStandardOptions(perftTool, args, std::cout, std::cerr))
    return *status;
  bool divide = false;
  // Past these two tests there are two or three arguments, so args[0] and args[1] exist.
  if (args.size() == 3) {
    if (args[2] != "--divide") return Usage();
    divide = true;
  }
  if (args.size() != 2 && !divide) return Usage();
  const std::string_view depthText = args[1];
  int depth = -1;
  const auto [end, status] = std::from_chars(depthText.data(), depthText.data() + depthText.size(), depth);
  // The end test refuses trailing characters, as in "5x"; text without a number or one too large
  // for int is caught through status.
  if (status != std::errc() || end != depthText.data() + depthText.size() || depth < 0 || depth > MaxDepth) {
    std::cerr << "perft: DEPTH is a whole number of plies from 0 to " << MaxDepth << ", not '" << depthText
              << "'\n";
    return Usage();
  }

  // The generator's internal-error message waits for a key: answer it from a
  // script on the headless device instead of a terminal.
  chess::platform::headless::Use();
  chess::platform::headless::PushKeys(std::string(4096, ' '));

  std::string error;
  if (!chess::fen::LoadFen(args[0], error)) {
    std::fprintf(stderr, "perft: malformed FEN: %s\n", error.c_str());
    return 2;
  }
  // From such a position the count would come out as 0 instead of an error. The test needs the
  // board, so it follows LoadFen.
  if (chess::perft::KingCapturable()) {
    std::fprintf(stderr, "perft: illegal position: the side to move can capture the opposing king\n");
    return 2;
  }

  try {
    uint64_t total = 0;
    // Divide gives no lines at depth 0, which would make the total 0; CountLeaves correctly counts
    // the position itself as 1.
    if (divide && depth > 0) {
      // Divide finishes before the first line is printed, so a ProgramExit from the generator
      // leaves no partial list.
      for (const auto& line : chess::perft::Divide(depth)) {
        std::printf("%s: %llu\n", chess::CoordinateText(line.move).c_str(),
                    static_cast<unsigned long long>(line.leaves));
        total += line.leaves;
      }
    } else {
      total = chess::perft::CountLeaves(depth);
    }
    // Printed after any divide lines, which keeps the count alone on the last line.
    std::printf("%llu\n", static_cast<unsigned long long>(total));
  } catch (const chess::platform::ProgramExit& exit) {
    std::fprintf(stderr, "perft: the move generator ended the program (status %d)\n", exit.status);
    // A status of 0 becomes 1, because the count was not completed and must not look like success.
    return exit.status == 0 ? 1 : exit.status;
  }
  return 0;
}
