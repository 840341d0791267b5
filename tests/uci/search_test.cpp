// The search behind "go": the program's search with the program's results,
// the limits that stop it through the abort path, and input during a search.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/movelist.h"
#include "board/position.h"
#include "control/computermove.h"
#include "control/legality.h"
#include "control/program_state.h"
#include "control/record.h"
#include "control/settings.h"
#include "game_position.h"
#include "move_text.h"
#include "notation/fen.h"
#include "platform/headless/headless.h"
#include "search/searchstats.h"
#include "search/searchtables.h"
#include "uci_script.h"

namespace ucitest {
namespace {

using namespace chess;

// One set of values feeds both sides of a comparison: StartProgram writes it to the globals,
// SettingSteps turns it into setoption lines.
struct Settings {
  int16_t level;
  int16_t selectiveDepth;
  int16_t quietLimit;
};

// The program's settings, and the game's history left out of the repetition
// test and the endgame tables left unread, as the program does.
std::vector<Step> SettingSteps(const Settings& settings) {
  // Both check options default to true and a session starts from the defaults, so each script has
  // to switch them off again before its first go.
  return {{"setoption name GameHistory value false"},
          {"setoption name EndgameTables value false"},
          {"setoption name Level value " + std::to_string(settings.level)},
          {"setoption name SelectiveDepth value " + std::to_string(settings.selectiveDepth)},
          {"setoption name QuietLimit value " + std::to_string(settings.quietLimit)}};
}

// What one computer move of the program gives.
struct ProgramMove {
  std::string move;
  std::string pv;  // the played move and the main line behind it
  // Growth of SearchCalls during this one move, to be compared with the nodes field of the
  // protocol's score line.
  uint64_t nodes;
};

// Runs ComputerMove as the program does on the position on the board.
ProgramMove RunComputerMove() {
  uci::FillRootMoves();
  // SearchCalls is taken as a running count, so only the difference belongs to this move.
  const uint64_t before = SearchCalls;
  ComputerMove();
  ProgramMove result;
  // RecordPos stands one past the last move played, so the computer's move is the entry before it.
  result.move = uci::MoveText(GameRecord[RecordPos - 1].move);
  result.pv = result.move;
  // After ComputerMove the main line starts with the expected reply, hence the played move is put
  // in front to match the protocol's pv. An entry with from 0 ends the line, and MaxPly bounds it
  // when no such entry comes.
  for (int i = 0; i < MaxPly && mainline[i].from != 0; ++i) result.pv += " " + uci::MoveText(mainline[i]);
  result.nodes = SearchCalls - before;
  return result;
}

// The program at its start, with the settings and the position of fen.
void StartProgram(const Settings& settings, const std::string& fen) {
  platform::headless::Use();
  // The reset comes first and the settings after it, so that the search sees the values of the
  // test. SetLevel follows the assignment of Level because it works from that value.
  ResetProgramState();
  Level = settings.level;
  SelectiveDepth = settings.selectiveDepth;
  QuietLimit = settings.quietLimit;
  SetLevel();
  std::string error;
  // ASSERT_TRUE leaves only this helper, which is why the function returns void; the calling test
  // runs on but is already marked as failed.
  ASSERT_TRUE(fen::LoadFen(fen, error)) << error;
}

// The main loop's steps for a human move given as text.
void PlayHumanMove(const std::string& text) {
  uci::FillRootMoves();
  for (const int16_t i : AllMoves(RootMoves)) {
    const Move& move = RootMoves[i];
    // Entries whose mark is no longer Untried are passed over just like those with another text,
    // so such a move ends in the failure below.
    if (move.tried != Untried || uci::MoveText(move) != text) continue;
    PlayMove(move);
    // The record now ends at the move just played, before the search state is told about the
    // opponent's move.
    RecordEnd = RecordPos;
    FollowOpponentMove(move);
    return;
  }
  FAIL() << "no legal move " << text;
}

// The last score line of a search and its bestmove.
struct UciMove {
  std::string move;
  std::string pv;
  uint64_t nodes;
};

// Each bestmove is paired with the latest score line before it. Depth lines without a score are
// skipped, since they would hide the line that carries the pv and the node count.
std::vector<UciMove> SearchResults(const std::vector<std::string>& lines) {
  std::vector<UciMove> results;
  std::string lastScore;
  for (const std::string& line : lines) {
    if (line.rfind("info depth ", 0) == 0 && line.find(" score ") != std::string::npos) lastScore = line;
    if (line.rfind("bestmove ", 0) == 0) {
      // The leading 0 keeps std::stoull from throwing when the field is absent and Field returns
      // an empty string: that reads as 0, while 3000 becomes 03000 and is still 3000.
      results.push_back(
          {Field(line, "bestmove"), Pv(lastScore), std::stoull("0" + Field(lastScore, "nodes"))});
    }
  }
  return results;
}

// The same position is searched by a direct call of ComputerMove and then through a protocol
// session. Equal node counts are the sharpest of the three checks, as a different search can still
// arrive at the same move.
TEST(UciSearch, GoGivesTheProgramsMoveMainLineAndNodeCount) {
  struct Case {
    Settings settings;
    const char* fen;
  };
  // The braces hold level, selective depth and quiet limit. The last two positions are queen and
  // rook against a bare king, which are searched here because the endgame tables are switched off.
  const Case cases[] = {
      {{2, 4, 0}, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"},
      {{3, 4, 0}, "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 0 1"},
      {{2, 2, 1}, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"},
      {{3, 1, 0}, "8/2k5/8/3K4/8/8/5P2/8 b - - 0 1"},
      {{4, 4, 0}, "8/8/8/3k4/8/8/8/2Q1K3 w - - 0 1"},
      {{4, 4, 0}, "8/8/3k4/8/8/8/3K4/5R2 w - - 0 1"},
  };
  for (const Case& c : cases) {
    StartProgram(c.settings, c.fen);
    const ProgramMove program = RunComputerMove();

    std::vector<Step> script = SettingSteps(c.settings);
    script.push_back({std::string("position fen ") + c.fen});
    script.push_back({"go"});
    // Quit is held back until one bestmove has come, so the search ends by its own limits and its
    // node count can be compared.
    script.push_back({"quit", 0, 1});
    const std::vector<UciMove> uci = SearchResults(Lines(script));
    ASSERT_EQ(uci.size(), 1u) << c.fen;
    EXPECT_EQ(uci[0].move, program.move) << c.fen;
    EXPECT_EQ(uci[0].pv, program.pv) << c.fen;
    EXPECT_EQ(uci[0].nodes, program.nodes) << c.fen;
  }
}

// The second search starts after the reply the first one expected, so it can use what is left of
// the main line. In the session the same state has to survive a position command that adds the two
// moves to the earlier game.
TEST(UciSearch, TheNextSearchGoesOnWithTheMainLineAsInPlayMode) {
  const Settings settings{2, 4, 0};
  const std::string start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  StartProgram(settings, start);
  const ProgramMove first = RunComputerMove();
  ASSERT_NE(mainline[0].from, 0);
  // Kept as text, because the second computer move leaves its own main line in mainline before the
  // script is built.
  const std::string expected = uci::MoveText(mainline[0]);
  PlayHumanMove(expected);
  const ProgramMove second = RunComputerMove();

  std::vector<Step> script = SettingSteps(settings);
  script.push_back({"position startpos"});
  script.push_back({"go"});
  // The wait counts the bestmove answers of the whole session: 1 here for the first search, 2 at
  // quit for both. The moves come from the direct run, so they fit the session only if its first
  // search played the same move, which is checked below.
  script.push_back({"position startpos moves " + first.move + " " + expected, 0, 1});
  script.push_back({"go"});
  script.push_back({"quit", 0, 2});
  const std::vector<UciMove> uci = SearchResults(Lines(script));
  ASSERT_EQ(uci.size(), 2u);
  EXPECT_EQ(uci[0].move, first.move);
  EXPECT_EQ(uci[1].move, second.move);
  EXPECT_EQ(uci[1].pv, second.pv);
  EXPECT_EQ(uci[1].nodes, second.nodes);
}

TEST(UciSearch, DepthAndNodeLimitsStopTheSearch) {
  const std::vector<std::string> depth = Lines({{"position startpos"}, {"go depth 3"}, {"quit", 0, 1}});
  // Starting from 0, a search that prints no depth line at all fails the comparison with 3.
  int deepest = 0;
  for (const std::string& line : Starting(depth, "info depth "))
    deepest = std::max(deepest, std::stoi(Field(line, "depth")));
  EXPECT_EQ(deepest, 3);
  ASSERT_EQ(SearchResults(depth).size(), 1u);

  const std::vector<std::string> nodes = Lines({{"position startpos"}, {"go nodes 3000"}, {"quit", 0, 1}});
  const std::vector<UciMove> result = SearchResults(nodes);
  ASSERT_EQ(result.size(), 1u);
  // The count in the last score line must be exactly the limit, even though the search is cut off
  // at whatever node that is.
  EXPECT_EQ(result[0].nodes, 3000u);
  // From the start position every move is four characters long, such as e2e4, so this compares the
  // first move of the pv with the move given.
  EXPECT_EQ(result[0].pv.substr(0, 4), result[0].move);
}

// After the search, d must print the position unchanged and isready must be answered, which shows
// that the board was restored and the session goes on.
TEST(UciSearch, AThirdQueenDeepInTheTreeDoesNotEndTheSearch) {
  // Deep in the tree Black gets a third queen and more than 80 moves.
  const std::string fen = "8/3pk3/8/4b3/4B1p1/2K5/1p6/5q1r w - - 0 1";
  const std::vector<std::string> lines =
      Lines({{"position fen " + fen}, {"go depth 4"}, {"d", 0, 1}, {"isready"}, {"quit"}});
  std::string lastPv;
  for (const std::string& line : Starting(lines, "info depth ")) {
    if (line.find(" pv ") != std::string::npos) lastPv = Pv(line);
  }
  EXPECT_TRUE(Starting(lines, "info string engine").empty());
  ASSERT_EQ(Starting(lines, "bestmove ").size(), 1u);
  // Nine characters of "bestmove " and four for the squares make 13; a fifth character for a
  // promotion is left out of the comparison.
  EXPECT_EQ(Starting(lines, "bestmove ")[0].substr(0, 13), "bestmove " + lastPv.substr(0, 4));
  EXPECT_EQ(Starting(lines, "info string fen ").at(0), "info string fen " + fen);
  EXPECT_EQ(lines.back(), "readyok");
}

TEST(UciSearch, IsreadyIsAnsweredDuringTheSearchAndStopEndsIt) {
  // Level 9 searches the start position far longer than this test runs.
  const std::vector<Answer> answers = RunScript({{"position startpos"},
                                                 {"go infinite"},
                                                 {"isready", 100},
                                                 {"position startpos moves e2e4"},
                                                 {"d"},
                                                 {"stop", 200},
                                                 {"quit", 100}});
  std::vector<std::string> order;
  for (const Answer& answer : answers) {
    if (answer.line == "readyok") {
      // Stop is the sixth script line. An answer with fewer than six lines sent came while the
      // search was running, one with six or more came after the stop was handed over.
      EXPECT_LT(answer.stepsSent, 6) << "readyok after the stop";
      order.push_back("readyok");
    }
    if (answer.line.rfind("bestmove ", 0) == 0) {
      EXPECT_GE(answer.stepsSent, 6) << "bestmove before the stop";
      order.push_back(answer.line.substr(0, 13));
    }
    // The prefix is 16 characters long; the eight after it are the first rank of the printed
    // position.
    if (answer.line.rfind("info string fen ", 0) == 0) order.push_back(answer.line.substr(16, 8));
  }
  // The position command waited for the end of the search.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], "readyok");
  EXPECT_NE(order[1], "bestmove 0000");
  EXPECT_EQ(order[2], "rnbqkbnr");
  EXPECT_NE(
      Starting(Lines({{"position startpos"}, {"go infinite"}, {"stop", 100}, {"quit"}}), "bestmove ").size(),
      0u);
}

// The mate is found at once, yet under go infinite the answer has to be held back. Stop is the
// third line and is sent 300 ms later, so a bestmove with two lines sent would be too early.
TEST(UciSearch, GoInfiniteWaitsForStopAfterAMate) {
  const std::vector<Answer> answers = RunScript(
      {{"position fen 6k1/5ppp/8/8/8/8/5PPP/R5K1 w - - 0 1"}, {"go infinite"}, {"stop", 300}, {"quit"}});
  bool mateShown = false;
  int bestmoves = 0;
  for (const Answer& answer : answers) {
    // The space after the 1 keeps a longer mate such as 10 from matching.
    if (answer.line.find(" score mate 1 ") != std::string::npos) mateShown = true;
    if (answer.line.rfind("bestmove ", 0) == 0) {
      ++bestmoves;
      EXPECT_EQ(answer.line.substr(0, 13), "bestmove a1a8");
      EXPECT_GE(answer.stepsSent, 3) << "bestmove before the stop";
    }
  }
  EXPECT_TRUE(mateShown);
  EXPECT_EQ(bestmoves, 1);
}

TEST(UciSearch, TheClockStopsTheSearch) {
  // Without the clock, level 9 would search the start position for minutes;
  // quit comes only much later.
  for (const char* go :
       {"go movetime 150", "go wtime 1000 btime 1000 winc 0 binc 0", "go btime 50 wtime 50"}) {
    const std::vector<Answer> answers = RunScript({{"position startpos"}, {go}, {"quit", 600}});
    int bestmoves = 0;
    for (const Answer& answer : answers) {
      if (answer.line.rfind("bestmove ", 0) != 0) continue;
      ++bestmoves;
      // Two lines sent means that position and go were out and quit was still in its 600 ms pause,
      // so the clock ended the search. With the default overhead of 50, movetime 150 leaves about
      // 100 ms.
      EXPECT_EQ(answer.stepsSent, 2) << go;
      // Even with 50 ms on the clock, no more than the default overhead, a real move has to come
      // out instead of the null move.
      EXPECT_NE(answer.line, "bestmove 0000") << go;
    }
    EXPECT_EQ(bestmoves, 1) << go;
  }
}

}  // namespace
}  // namespace ucitest
