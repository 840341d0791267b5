// The protocol lines, the options and what perft prints.
#include <gtest/gtest.h>

#include "chess_build.h"
#include "control/computermove.h"
#include "control/settings.h"
#include "uci_script.h"

namespace ucitest {
namespace {

using Lines_ = std::vector<std::string>;

// The whole answer is compared, so the four lines without an answer of their own (bogus command,
// register later, ponderhit, debug on) must add nothing between uciok and readyok. A new option, a
// changed default or a different order in the handshake has to be repeated here.
TEST(UciProtocol, HandshakeListsTheOptionsAndUnknownCommandsAreIgnored) {
  const Lines_ lines = Lines(
      {{"uci"}, {"bogus command"}, {"register later"}, {"ponderhit"}, {"isready"}, {"debug on"}, {"quit"}});
  const Lines_ expected = {
      "id name chess-uci " + std::string(chess::build::Release),
      "id author the chess-uci developers",
      "option name Level type spin default 9 min 1 max 9",
      "option name SelectiveDepth type spin default 4 min 0 max 15",
      "option name QuietLimit type spin default 0 min 0 max 1",
      "option name Move Overhead type spin default 50 min 0 max 5000",
      "option name GameHistory type check default true",
      "option name Ponder type check default false",
      "option name EndgameTables type check default true",
      "option name UCI_LimitStrength type check default false",
      "option name UCI_Elo type spin default 1820 min 1509 max 1820",
      "uciok",
      "readyok",
  };
  EXPECT_EQ(lines, expected);
}

// The first three lines are accepted and print nothing; the other six are refused with one message
// each and leave the setting alone. The program's globals are read after the session has ended, so
// they still hold what the options wrote.
TEST(UciProtocol, OptionsSetTheProgramSettingsAndRefuseValuesOutOfRange) {
  const Lines_ lines = Lines({
      {"setoption name Level value 3"},
      {"setoption name selectivedepth value 6"},
      {"setoption name QuietLimit value 1"},
      {"setoption name Level value 0"},
      {"setoption name SelectiveDepth value 16"},
      {"setoption name QuietLimit value x"},
      {"setoption name Hash value 16"},
      {"setoption name GameHistory value maybe"},
      {"setoption name Move Overhead value -1"},
      {"quit"},
  });
  EXPECT_EQ(chess::Level, 3);
  // NodeLimit is no option of its own but follows from the level: 10000 at level 3, and 100000 at
  // level 6 further down.
  EXPECT_EQ(chess::NodeLimit, 10000);
  EXPECT_EQ(chess::SelectiveDepth, 6);
  EXPECT_EQ(chess::QuietLimit, 1);
  // Each refusal names the value in force, not the default: Level stays 3, although 9 is its
  // default. The name appears in its listed spelling even though selectivedepth was accepted in
  // lower case.
  const Lines_ expected = {
      "info string option Level takes a number from 1 to 9; it stays 3",
      "info string option SelectiveDepth takes a number from 0 to 15; it stays 6",
      "info string option QuietLimit takes a number from 0 to 1; it stays 1",
      "info string unknown option 'Hash'",
      "info string option GameHistory takes true or false; it stays true",
      "info string option Move Overhead takes a number from 0 to 5000; it stays 50",
  };
  EXPECT_EQ(lines, expected);
}

// The first session leaves level 2 and selective depth 1 behind in the globals. The second sets
// nothing, so the defaults can only return if the start of a session restores them.
TEST(UciProtocol, EverySessionStartsWithTheProgramSettings) {
  Lines({{"setoption name Level value 2"}, {"setoption name SelectiveDepth value 1"}, {"quit"}});
  Lines({{"quit"}});
  EXPECT_EQ(chess::Level, 9);
  EXPECT_EQ(chess::SelectiveDepth, 4);
  EXPECT_EQ(chess::QuietLimit, 0);
}

TEST(UciProtocol, PerftPrintsOneLinePerRootMoveAndTheTotal) {
  // A line that arrives during the count stops it: the second count waits
  // until the first one is done even in a sanitizer build.
  const Lines_ lines = Lines({{"position startpos"}, {"go perft 3"}, {"go perft 0", 500}, {"quit"}});
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], "b1a3: 400");
  EXPECT_EQ(Starting(lines, "e2e4: ").at(0), "e2e4: 600");
  EXPECT_EQ(lines[20], "Nodes searched: 8902");
  EXPECT_EQ(lines[21], "Nodes searched: 1");
}

TEST(UciProtocol, PerftCountsThePromotionsTheEngineGenerates) {
  // The generator makes queen and knight promotions only.
  const Lines_ lines = Lines({{"position fen 8/P7/8/8/8/8/8/k6K w - - 0 1"}, {"go perft 1"}, {"quit"}});
  EXPECT_EQ(Starting(lines, "a7a8q: ").size(), 1u);
  EXPECT_EQ(Starting(lines, "a7a8n: ").size(), 1u);
  // Three king moves (g1, g2, h2) and two promotions make 5; with rook and bishop promotions the
  // total would be 7.
  EXPECT_EQ(lines.back(), "Nodes searched: 5");
}

// The strengths do not rise with the level number, so the nearest figure has to be sought among
// all nine levels instead of reading the level off a scale.
TEST(UciProtocol, UciEloPlaysTheLevelOfTheNearestMeasuredStrength) {
  // The measured figures of uci/README.md: levels 1 to 9 at 1523, 1509,
  // 1628, 1670, 1725, 1722, 1694, 1733 and 1820.
  struct Case {
    const char* elo;
    int16_t level;
  };
  // The values sit on both sides of each switch: 1575 is 52 from 1523 and 53 from 1628, so level 1
  // plays, and 1576 turns that round to level 3. A tie goes to the lower level number: 1516 is 7
  // from both 1509 and 1523 and gives level 1, 1682 is 12 from both 1670 and 1694 and gives level
  // 4.
  const Case cases[] = {
      {"1509", 2}, {"1515", 2}, {"1516", 1}, {"1523", 1}, {"1575", 1}, {"1576", 3}, {"1628", 3},
      {"1670", 4}, {"1682", 4}, {"1683", 7}, {"1694", 7}, {"1722", 6}, {"1724", 5}, {"1725", 5},
      {"1730", 8}, {"1733", 8}, {"1776", 8}, {"1777", 9}, {"1820", 9},
  };
  for (const Case& c : cases) {
    Lines({{"setoption name Level value 4"},
           {"setoption name UCI_LimitStrength value true"},
           {std::string("setoption name UCI_Elo value ") + c.elo},
           {"quit"}});
    EXPECT_EQ(chess::Level, c.level) << c.elo;
  }
  // Without the limit the Level option plays, also one set while limited;
  // the limit's own default is the strongest level.
  Lines({{"setoption name UCI_LimitStrength value true"}, {"setoption name Level value 3"}, {"quit"}});
  EXPECT_EQ(chess::Level, 9);
  Lines({{"setoption name UCI_LimitStrength value true"},
         {"setoption name UCI_Elo value 1509"},
         {"setoption name Level value 6"},
         {"setoption name UCI_LimitStrength value false"},
         {"quit"}});
  // While the limit was on, 1509 meant level 2; the 6 was kept aside and takes effect once the
  // limit is switched off, together with its node limit.
  EXPECT_EQ(chess::Level, 6);
  EXPECT_EQ(chess::NodeLimit, 100000);
  const Lines_ refused =
      Lines({{"setoption name UCI_Elo value 1508"}, {"setoption name UCI_Elo value 1821"}, {"quit"}});
  EXPECT_EQ(refused, Lines_(2, "info string option UCI_Elo takes a number from 1509 to 1820; it stays 1820"));
  // A refused Level names the option's own value, not the level the limit plays.
  const Lines_ keptLevel = Lines({{"setoption name UCI_LimitStrength value true"},
                                  {"setoption name UCI_Elo value 1509"},
                                  {"setoption name Level value 0"},
                                  {"quit"}});
  // Level 2 plays here because of 1509, while the option itself was never set and still holds its
  // default of 9.
  EXPECT_EQ(keptLevel, Lines_(1, "info string option Level takes a number from 1 to 9; it stays 9"));
}

}  // namespace
}  // namespace ucitest
