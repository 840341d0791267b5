// Commands in the order they come: each stop belongs to the search it
// follows, ponder and ponderhit, searchmoves, mate, perft that listens, long
// lines, Move Overhead and bench.
#include <gtest/gtest.h>

#include <string>

#include "line_input.h"
#include "uci_script.h"

namespace ucitest {
namespace {

// The cast to int lets the checks compare with plain int literals without mixing signed and
// unsigned values.
int Count(const std::vector<std::string>& lines, const std::string& prefix) {
  return int(Starting(lines, prefix).size());
}

TEST(UciCommands, EveryStopBelongsToTheSearchItFollows) {
  // All lines in one batch: two searches, two bestmoves, then readyok.
  const std::vector<std::string> lines = Lines({{"position startpos"},
                                                {"go infinite"},
                                                {"stop"},
                                                {"go infinite"},
                                                {"stop"},
                                                {"isready"},
                                                {"quit", 500}});
  // If the first stop were also applied to the second search, or the second go were lost, the
  // count would not be 2.
  ASSERT_EQ(Count(lines, "bestmove "), 2);
  EXPECT_EQ(lines.back(), "readyok");

  // A go without a stop before it ends the infinite search, and its own stop
  // then ends it.
  const std::vector<std::string> again = Lines(
      {{"position startpos"}, {"go infinite"}, {"go infinite", 200}, {"stop", 200}, {"isready"}, {"quit"}});
  // One bestmove comes from the search that the second go ends, the other from the search that the
  // stop ends.
  EXPECT_EQ(Count(again, "bestmove "), 2);
  EXPECT_EQ(again.back(), "readyok");
}

TEST(UciCommands, AtTheEndOfInputEveryQueuedCommandIsAnswered) {
  // The whole script arrives at once and the input ends during the first
  // search: it ends, then the queued commands are answered in order.
  const std::vector<std::string> piped = Lines({{"position startpos"},
                                                {"go nodes 200000"},
                                                {"position startpos moves e2e4"},
                                                {"go depth 3"},
                                                {"isready"}});
  ASSERT_EQ(Count(piped, "bestmove "), 2);
  // During the second search, which answers it at once.
  EXPECT_EQ(Count(piped, "readyok"), 1);
  EXPECT_NE(Starting(piped, "bestmove ")[1].substr(9, 2), "e2")
      << "the second search was of the new position";

  // An infinite search too, and the "d" behind it.
  const std::vector<std::string> infinite =
      Lines({{"position startpos"}, {"go infinite"}, {"position startpos moves d2d4"}, {"d"}});
  ASSERT_EQ(Count(infinite, "bestmove "), 1);
  EXPECT_EQ(infinite.back().substr(0, 61), "info string fen rnbqkbnr/pppppppp/8/8/3P4/8/PPP1PPPP/RNBQKBNR");

  // A quit among them still ends the session there.
  const std::vector<std::string> quit =
      Lines({{"position startpos"}, {"go infinite"}, {"quit"}, {"isready"}});
  EXPECT_EQ(Count(quit, "bestmove "), 1);
  EXPECT_EQ(Count(quit, "readyok"), 0);
}

// The clock of 1000 ms must end the search once ponderhit has come, well before the stop that
// follows 2500 ms later.
TEST(UciCommands, PonderhitStartsTheClockOfAPonderSearch) {
  // Without ponderhit the search would go on until the stop 4 s later.
  const std::vector<Answer> answers = RunScript({{"setoption name Ponder value true"},
                                                 {"position startpos moves e2e4"},
                                                 {"go ponder wtime 1000 btime 1000"},
                                                 {"ponderhit", 300},
                                                 {"stop", 2500},
                                                 {"quit"}});
  int bestmoves = 0;
  for (const Answer& answer : answers) {
    if (answer.line.rfind("bestmove ", 0) != 0) continue;
    ++bestmoves;
    // stepsSent tells how far the script had got when the line arrived. Here 4 covers setoption,
    // position, go and ponderhit; 5 would mean that the stop was needed.
    EXPECT_EQ(answer.stepsSent, 4) << "bestmove waited for the stop";
  }
  EXPECT_EQ(bestmoves, 1);

  // A ponder search that ends by itself waits for ponderhit.
  const std::vector<Answer> mate = RunScript({{"position fen 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1"},
                                              {"go ponder wtime 1000 btime 1000"},
                                              {"ponderhit", 300},
                                              {"quit", 300}});
  for (const Answer& answer : mate) {
    if (answer.line.rfind("bestmove ", 0) == 0) {
      // Position, go and ponderhit make 3. A value of 2 would mean that the mate was announced
      // while still pondering, a value of 4 that it came only after quit.
      EXPECT_EQ(answer.stepsSent, 3) << answer.line;
    }
  }
}

TEST(UciCommands, SearchmovesTakesOnlyTheMovesBehindIt) {
  struct Case {
    const char* go;
    // The moves the search may choose from, in four-character form. Empty means that the named
    // moves are not legal, so any bestmove passes and the notice is checked instead.
    std::vector<std::string> allowed;
  };
  const Case cases[] = {
      {"go searchmoves a2a3 h2h4 movetime 200", {"a2a3", "h2h4"}},
      {"go searchmoves g1h3 depth 2", {"g1h3"}},
      {"go searchmoves b1c3 g2g4 wtime 500 btime 500", {"b1c3", "g2g4"}},
      {"go searchmoves e2e5 infinite", {}},  // no legal move named: all are searched
  };
  for (const Case& c : cases) {
    const std::vector<Answer> answers =
        RunScript({{"position startpos"}, {c.go}, {"stop", 1000}, {"quit", 100}});
    std::vector<std::string> lines;
    for (const Answer& answer : answers) {
      lines.push_back(answer.line);
      // The case without allowed moves runs on infinite and needs the stop, so the step check
      // covers only searches with a limit of their own.
      if (answer.line.rfind("bestmove ", 0) != 0 || c.allowed.empty()) continue;
      // Only position and go have been sent when the limit behind the move list ends the search;
      // the stop would be step 3.
      EXPECT_EQ(answer.stepsSent, 2) << c.go << ": the limit behind searchmoves was lost";
    }
    // Must be an ASSERT, because the next statement takes element 0 of the same list.
    ASSERT_EQ(Count(lines, "bestmove "), 1) << c.go;
    const std::string best = Field(Starting(lines, "bestmove ")[0], "bestmove");
    if (!c.allowed.empty()) {
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), best), c.allowed.end()) << c.go << " " << best;
      // The restriction has to hold during the whole search, so the first move of each reported
      // line is checked too, not just the final choice.
      for (const std::string& line : Starting(lines, "info depth ")) {
        const std::string pv = Pv(line);
        if (!pv.empty()) {
          EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), pv.substr(0, 4)), c.allowed.end()) << line;
        }
      }
    } else {
      EXPECT_EQ(Count(lines, "info string no legal move among searchmoves"), 1) << c.go;
    }
  }
}

TEST(UciCommands, GoMateFindsTheMateAndStops) {
  // Mate in two: Re8+ Rxe8 Rxe8#.
  const std::vector<std::string> lines =
      Lines({{"position fen 3r2k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1"}, {"go mate 2"}, {"quit", 0, 1}});
  ASSERT_EQ(Count(lines, "bestmove "), 1);
  // Thirteen characters are "bestmove " and the four of the move, so a ponder move behind it does
  // not matter.
  EXPECT_EQ(Starting(lines, "bestmove ")[0].substr(0, 13), "bestmove e2e8");
  bool mate = false;
  // The blank after the 2 keeps longer mates such as 20 from matching.
  for (const std::string& line : lines) mate = mate || line.find(" score mate 2 ") != std::string::npos;
  EXPECT_TRUE(mate);
}

TEST(UciCommands, PerftAnswersIsreadyAndStops) {
  // Depth 7 of the start position takes minutes.
  const std::vector<Answer> answers = RunScript(
      {{"position startpos"}, {"go perft 7"}, {"isready", 200}, {"stop", 200}, {"isready"}, {"quit"}});
  // The total comes only after the stop, which ends the count at once.
  std::vector<std::string> order;
  // Reduces the output to the order of readyok and total, with the step count kept for readyok
  // only.
  for (const Answer& answer : answers) {
    if (answer.line == "readyok") order.push_back("readyok " + std::to_string(answer.stepsSent));
    if (answer.line.rfind("Nodes searched: ", 0) == 0) order.push_back("total");
  }
  ASSERT_EQ(order.size(), 3u);
  // Position, go and the first isready make 3, so the answer came while the count was still
  // running and before the stop.
  EXPECT_EQ(order[0], "readyok 3") << "readyok waited for the end of the count";
  EXPECT_EQ(order[1], "total");
  // Only the word is compared, since quit follows the second isready directly and the step count
  // may differ from run to run.
  EXPECT_EQ(order[2].substr(0, 7), "readyok");

  const std::vector<Answer> quit =
      RunScript({{"position startpos"}, {"go perft 7"}, {"quit", 200}, {"isready"}});
  for (const Answer& answer : quit) EXPECT_NE(answer.line, "readyok") << "commands after quit were read";
}

TEST(UciCommands, AnOverlongLineIsDroppedAndTheNextOnesAreRead) {
  // The filler alone has the maximum length, so the command in front of it pushes the line over
  // the limit.
  const std::string moves(chess::uci::MaxLineLength, 'x');
  const std::vector<std::string> lines =
      Lines({{"position startpos moves e2e4"}, {"position startpos " + moves}, {"isready"}, {"d"}, {"quit"}});
  const std::vector<std::string> expected = {
      chess::uci::DroppedLineNotice, "readyok",
      "info string fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"};
  // Comparing the whole list also proves that the dropped line left the position alone: the board
  // still shows 1.e4.
  EXPECT_EQ(lines, expected);
}

// With 800 ms the margin is 10 + 800 / 50 = 26, so an overhead of 50 leaves 800 - 50 - 26 = 724
// and one of 500 leaves 274. The fiftieth is of the full clock; taken after the overhead it would
// give 725.
TEST(UciCommands, MoveOverheadStaysOnTheClock) {
  // One move to go: all the time but the overhead and the margin
  // (10 ms + a fiftieth).
  for (const auto& [overhead, hard] : {std::pair{"50", "724"}, std::pair{"500", "274"}}) {
    const std::vector<std::string> lines =
        Lines({{std::string("setoption name Move Overhead value ") + overhead},
               {"debug on"},
               {"position startpos"},
               {"go wtime 800 btime 800 movestogo 1"},
               {"quit", 0, 1}});
    ASSERT_EQ(Count(lines, "info string time budget "), 1);
    EXPECT_EQ(Field(Starting(lines, "info string time budget ")[0], "budget"), hard) << overhead;
    EXPECT_EQ(Count(lines, "bestmove "), 1);
  }
}

TEST(UciCommands, BenchPrintsNodesAndNodesPerSecondLast) {
  const std::vector<std::string> lines = Lines({{"bench 1"}, {"bench 0"}, {"isready"}, {"quit"}});
  // Guards the index below, which counts back three lines from the end and would wrap around on a
  // shorter list.
  ASSERT_GE(lines.size(), 3u);
  const std::string& total = lines[lines.size() - 3];
  // The text from the first blank on is compared, which leaves out the leading node count; the
  // number after "nodes" is the speed and is read from the line itself because it varies.
  EXPECT_EQ(total.substr(total.find(' ')), " nodes " + Field(total, "nodes") + " nps")
      << "the count and nodes per second: " << total;
  // stoull reads the leading count and stops at the blank behind it.
  EXPECT_GT(std::stoull(total), 0u);
  // Depth 0 lies just below the accepted range, so it gives a notice in place of a total, and
  // isready is still answered after it.
  EXPECT_EQ(lines[lines.size() - 2], "info string bench depth must be 1 to 10");
  EXPECT_EQ(lines.back(), "readyok");
}

TEST(UciCommands, BenchPutsBackTheSettingsItChanges) {
  // The search after bench counts the nodes of the same search without it:
  // the quiet limit and selective depth set before bench apply again.
  const auto lastIteration = [](bool bench) {
    std::vector<Step> script = {{"setoption name QuietLimit value 1"},
                                {"setoption name SelectiveDepth value 6"}};
    if (bench) script.push_back({"bench 1"});
    script.insert(script.end(), {{"position startpos"}, {"go depth 3"}, {"quit", 0, 1}});
    const std::vector<std::string> lines = Starting(Lines(script), "info depth 3 ");
    return lines.empty() ? std::string() : Field(lines.back(), "nodes");
  };
  const std::string alone = lastIteration(false);
  ASSERT_FALSE(alone.empty());
  EXPECT_EQ(lastIteration(true), alone);
}

}  // namespace
}  // namespace ucitest
