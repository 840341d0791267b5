// budget_spread: where ordinary searches end against their level's budget.
// The computer plays games against itself at each level and selective
// setting asked for, from openings of up to eight random moves; for every
// computer move it takes NodeCount / NodeLimit. Prints per setting the number
// of moves, the largest ratios, how many moves went past 10, 25, 50, 100 and
// 200 times their budget and past the measuring cap (the hard limit raised to
// it), and the position of the largest; then the largest ratio per level.
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/mainloop.h"
#include "control/program_state.h"
#include "control/record.h"
#include "control/settings.h"
#include "notation/fen.h"
#include "platform/display.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"
#include "search/searchstats.h"

namespace {

using namespace chess;

// The names in the last list are those ParseOptions matches, and the defaults in the text repeat
// those of Options, so a change to one has to be made in the other.
const cli::ToolInfo spreadTool{
    "budget_spread",
    "[--levels A-B] [--selective A-B] [--quiet A-B] [--games N] [--plies N] [--seed N] [--cap N]",
    "Plays games of the computer against itself at each level, selective depth and quiet\n"
    "limit asked for and prints how far the computer moves went past their node budget.",
    "  --levels A-B      levels 1 to 8 (default 1-8)\n"
    "  --selective A-B   selective depths 0 to 15 (default 0-15)\n"
    "  --quiet A-B       quiet limits 0 to 1 (default 0-1)\n"
    "  --games N         games per setting (default 10)\n"
    "  --plies N         record entries per game, 1 to 199 (default 120)\n"
    "  --seed N          seed of the random openings (default 1)\n"
    "  --cap N           stop a move at N times its budget (default 1000)\n",
    {"--levels", "--selective", "--quiet", "--games", "--plies", "--seed", "--cap"}};

constexpr int MaxOpeningMoves = 8;
// The printed heading "over 10/25/50/100/200" spells these values out, so both must change
// together.
constexpr std::array<double, 5> thresholds = {10, 25, 50, 100, 200};

// Both ends belong to the range; main's loops run from low up to and including high.
struct Range {
  int low;
  int high;
};

// An option that is not given keeps the default set here.
struct Options {
  Range levels{1, 8};
  Range selective{0, 15};
  Range quiet{0, 1};
  int games = 10;
  int plies = 120;
  uint32_t seed = 1;
  int cap = 1000;
};

// Accepts text only when the whole of it is a number within low to high: "12x" stops before the
// end and is refused, as is an empty text. value may already be overwritten when the result is
// false, so callers must not use it then.
bool ParseNumber(std::string_view text, int low, int high, int& value) {
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  return status == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// "A-B" or "A".
bool ParseRange(std::string_view text, int low, int high, Range& range) {
  // The first dash splits the text, so "-3" has an empty lower part and is refused. "2-5" gives 2
  // and 5, while "5-2" parses but fails the final comparison.
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) {
    if (!ParseNumber(text, low, high, range.low)) return false;
    range.high = range.low;
    return true;
  }
  return ParseNumber(text.substr(0, dash), low, high, range.low) &&
         ParseNumber(text.substr(dash + 1), low, high, range.high) && range.low <= range.high;
}

// Reads the arguments as pairs of name and value, so an odd count is refused at once. When an
// option is repeated, the last one counts. After a false result options may be partly filled, and
// main then stops with the usage error.
bool ParseOptions(const std::vector<std::string>& args, Options& options) {
  if (args.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& name = args[i];
    const std::string& value = args[i + 1];
    // ParseNumber writes an int but the seed is unsigned, so it is read here first and converted
    // once the value is known to be good.
    int seed = 0;
    const bool ok = name == "--levels"      ? ParseRange(value, 1, 8, options.levels)
                    : name == "--selective" ? ParseRange(value, 0, 15, options.selective)
                    : name == "--quiet"     ? ParseRange(value, 0, 1, options.quiet)
                    : name == "--games"     ? ParseNumber(value, 1, 1'000'000, options.games)
                    : name == "--plies"     ? ParseNumber(value, 1, RecordSize - 1, options.plies)
                    : name == "--cap"       ? ParseNumber(value, 1, 4000, options.cap)
                    : name == "--seed"      ? ParseNumber(value, 0, 1'000'000'000, seed)
                                            : false;
    if (!ok) return false;
    if (name == "--seed") options.seed = uint32_t(seed);
  }
  return true;
}

struct Setting {
  int level;
  int selective;
  int quiet;
};

// Results of all games of one setting. The ratios stay in playing order, and main sorts a copy for
// the quantiles and counts.
struct Spread {
  std::vector<double> ratios;
  long overCap = 0;
  double worst = 0;
  std::string worstPosition;
  double slowest = 0;
};

// The reset comes first so that it cannot undo the settings, and SetLevel is called once Level has
// its new value.
void SetUpGame(const Setting& setting) {
  ResetProgramState();
  Level = int16_t(setting.level);
  SelectiveDepth = int16_t(setting.selective);
  QuietLimit = int16_t(setting.quiet);
  SetLevel();
}

// One game; adds the ratio of every computer move.
void PlayGame(const Setting& setting, const Options& options, std::mt19937& random, Spread& spread) {
  SetUpGame(setting);
  // Set after SetUpGame, so that neither the reset nor SetLevel can replace the cap.
  HardLimitFactor = options.cap;
  // The remainder of a division by 9 is 0 to 8; with 0 the computer plays from the first move on.
  const int opening = int(random() % (MaxOpeningMoves + 1));
  // Opening moves count towards the plies too: with --plies 5 and an opening of 7, the game ends
  // without a single measured move.
  while (RecordPos < options.plies) {
    Regenerate();
    // Without a root move the game is over. This also keeps the remainder by RootCount below from
    // dividing by zero.
    if (RootCount == 0) return;
    if (RecordPos < opening) {
      // RootOrder holds indexes into RootMoves, so the random number picks a place in the order
      // and not a move directly.
      PlayMove(RootMoves[RootOrder[random() % RootCount]]);
      RecordEnd = RecordPos;
      continue;
    }
    // Taken before the move, because the position worth reporting is the one the search started
    // from.
    const std::string before = fen::PositionToFen();
    const auto start = std::chrono::steady_clock::now();
    ComputerMove();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The conversion comes before the division to keep the fraction: 1500 nodes against a limit of
    // 1000 give 1.5, not 1.
    const double ratio = double(NodeCount) / NodeLimit;
    spread.ratios.push_back(ratio);
    // A move stopped at the cap is counted here in addition to its ratio, which stays in the list.
    if (HardLimitReached) ++spread.overCap;
    spread.slowest = std::max(spread.slowest, seconds);
    // Only a larger ratio replaces the worst one, so among equals the first position is kept.
    if (ratio > spread.worst) {
      spread.worst = ratio;
      spread.worstPosition = before;
    }
  }
}

// The ratio that the given share of the moves stays at or below.
double Quantile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  // With 10 ratios, a share of 0.5 gives index 5 and 0.999 gives index 9, the largest. The minimum
  // keeps a share of 1 inside the vector.
  const std::size_t index = std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())));
  return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // A status returned here ends the program before the tool's own options are parsed.
  if (const auto status = cli::AnswerStandardOptions(spreadTool, args, std::cout, std::cerr)) return *status;
  Options options;
  if (!ParseOptions(args, options)) return cli::UsageError(spreadTool, std::cerr);
  platform::headless::Use();
  platform::MutePixels(true);
  // One generator serves the whole run, so the openings of a setting depend on the games played
  // before it. Running a narrower range with the same seed can therefore give a setting other
  // openings.
  std::mt19937 random(options.seed);
  try {
    for (int level = options.levels.low; level <= options.levels.high; ++level) {
      double levelWorst = 0;
      long levelMoves = 0;
      long levelOver = 0;
      for (int selective = options.selective.low; selective <= options.selective.high; ++selective) {
        for (int quiet = options.quiet.low; quiet <= options.quiet.high; ++quiet) {
          const Setting setting{level, selective, quiet};
          // Fresh for each setting, while the level's totals above add up over all of them.
          Spread spread;
          for (int game = 0; game < options.games; ++game) PlayGame(setting, options, random, spread);
          std::vector<double> sorted = spread.ratios;
          std::sort(sorted.begin(), sorted.end());
          std::string over;
          for (const double threshold : thresholds) {
            // Counts the ratios strictly above the threshold; exactly 10 is not over 10. The
            // counts overlap: a ratio of 60 is in those for 10, 25 and 50.
            const auto count = sorted.end() - std::upper_bound(sorted.begin(), sorted.end(), threshold);
            over += " " + std::to_string(count);
          }
          std::printf(
              "level %d q%-2d/%d  moves %6zu  ratio median %5.2f  p99 %6.2f  p99.9 %6.2f  max %7.2f  "
              "over 10/25/50/100/200%s  over cap %ld  slowest %6.3f s  worst %s\n",
              level, selective, quiet, sorted.size(), Quantile(sorted, 0.5), Quantile(sorted, 0.99),
              Quantile(sorted, 0.999), spread.worst, over.c_str(), spread.overCap, spread.slowest,
              spread.worstPosition.c_str());
          // Shows each finished setting at once during a long run, even when the output goes to a
          // file or pipe.
          std::fflush(stdout);
          levelWorst = std::max(levelWorst, spread.worst);
          levelMoves += long(sorted.size());
          levelOver += spread.overCap;
        }
      }
      std::printf("level %d: %ld moves, largest ratio %.2f, %ld over the cap of %d\n", level, levelMoves,
                  levelWorst, levelOver, options.cap);
    }
  } catch (const platform::ProgramExit& exit) {
    std::fprintf(stderr, "ended with status %d: %s\n", exit.status, platform::headless::RowText(25).c_str());
    return exit.status;
  }
  return 0;
}
