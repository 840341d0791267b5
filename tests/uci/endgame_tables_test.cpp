// The endgame tables in play: the stronger side mates in exactly the
// announced distance against every defence, the lone king holds out as long
// as the tables allow, and whatever the tables do not answer is searched.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/notation.h"
#include "endgame_tables.h"
#include "game_position.h"
#include "legalmoves.h"
#include "uci_script.h"

namespace ucitest {
namespace {

using namespace chess;

// What chess-uci says about a position: its move and the score of its last
// score line; whether that line came from the tables.
struct Reply {
  std::string move;
  std::string score;  // "mate N", "cp N"
  bool fromTables = false;
  uint64_t nodes = 0;
};

Reply Ask(const std::string& position, const std::vector<Step>& before = {}) {
  std::vector<Step> script = before;
  script.push_back({position});
  script.push_back({"go depth 2"});
  script.push_back({"quit", 0, 1});
  Reply reply;
  for (const std::string& line : Lines(script)) {
    if (line.find(" score ") != std::string::npos) {
      reply.score = Field(line, "score") + " " + Field(line, Field(line, "score"));
      reply.fromTables = !Field(line, "tbhits").empty();
      reply.nodes = std::stoull("0" + Field(line, "nodes"));
    }
    if (line.rfind("bestmove ", 0) == 0) reply.move = Field(line, "bestmove");
  }
  return reply;
}

// The legal moves of a position, every promotion piece included, and
// whether the side to move is in check.
std::vector<std::string> LegalMoves(const std::string& position, bool& inCheck) {
  uci::GamePosition game;
  std::string error;
  EXPECT_TRUE(uci::SetUpPosition(position.substr(9), game, error)) << error;
  inCheck = convert::InCheck();
  std::vector<std::string> moves;
  for (const Move& move : convert::LegalMoves()) moves.push_back(CoordinateText(move));
  return moves;
}

// How long the side to move lasts after a move of the other side, in the
// tables' terms: -1 for a draw, 0 when mated at once, else the distance
// chess-uci announces ("mate -N" for the lone side, "mate N" for the other).
int Distance(const std::string& position) {
  bool inCheck = false;
  if (LegalMoves(position, inCheck).empty()) return inCheck ? 0 : -1;
  const Reply reply = Ask(position);
  if (reply.score.rfind("mate ", 0) != 0) return -1;
  return std::abs(std::stoi(reply.score.substr(5)));
}

// Plays the position out with chess-uci on both sides, checking at every
// move that no other move is better by the tables; returns the number of
// moves of the stronger side until the mate.
int PlayOut(const std::string& fen, int announced, bool strongFirst) {
  std::string position = "position fen " + fen + " moves";
  int strongMoves = 0;
  bool strong = strongFirst;
  for (int left = announced; left > 0; strong = !strong) {
    const Reply reply = Ask(position);
    EXPECT_TRUE(reply.fromTables) << position;
    EXPECT_EQ(reply.score, "mate " + std::string(strong ? "" : "-") + std::to_string(left)) << position;
    bool inCheck = false;
    for (const std::string& move : LegalMoves(position, inCheck)) {
      const int after = Distance(position + " " + move);
      if (strong) {
        // The mate distance left for the lone side after the move.
        const int chosen = left - 1;
        if (move == reply.move) {
          EXPECT_EQ(after, chosen) << position << " " << move;
        }
        if (after >= 0) {
          EXPECT_GE(after, chosen) << position << " " << move << " mates sooner";
        }
      } else {
        if (move == reply.move) {
          EXPECT_EQ(after, left) << position << " " << move;
        }
        EXPECT_NE(after, -1) << position << " " << move << " draws";
        EXPECT_LE(after, left) << position << " " << move << " holds out longer";
      }
    }
    if (::testing::Test::HasFailure()) return -1;
    position += " " + reply.move;
    if (strong) {
      ++strongMoves;
      --left;
    }
  }
  bool inCheck = false;
  EXPECT_TRUE(LegalMoves(position, inCheck).empty() && inCheck) << position << " is no mate";
  return strongMoves;
}

TEST(UciEndgameTables, TheStrongerSideMatesInTheTablesDistanceAgainstTheLongestDefence) {
  struct Case {
    const char* what;
    const char* fen;
    bool strongFirst;
  };
  const Case cases[] = {
      {"queen, a fifty-move draw before", "8/8/8/3k4/8/8/8/2Q1K3 w - - 0 1", true},
      {"rook, a fifty-move draw before", "8/8/3k4/8/8/8/3K4/5R2 w - - 0 1", true},
      {"rook, the lone king first", "8/8/3k4/8/8/8/3K4/5R2 b - - 0 1", false},
      {"Black's rook", "8/8/8/8/8/4K3/8/r3k3 w - - 0 1", false},
      {"pawn", "4k3/8/4K3/4P3/8/8/8/8 w - - 0 1", true},
      {"Black's pawn, the lone king first", "8/8/8/8/4p3/4k3/8/4K3 w - - 0 1", false},
      {"pawn that must become a rook", "8/k1P5/2K5/8/8/8/8/8 w - - 0 1", true},
  };
  for (const Case& c : cases) {
    const Reply first = Ask("position fen " + std::string(c.fen));
    ASSERT_EQ(first.score.rfind("mate ", 0), 0u) << c.what << ": " << first.score;
    const int announced = std::abs(std::stoi(first.score.substr(5)));
    EXPECT_EQ(PlayOut(c.fen, announced, c.strongFirst), announced) << c.what;
  }
  EXPECT_EQ(Ask("position fen 8/k1P5/2K5/8/8/8/8/8 w - - 0 1").move, "c7c8r") << "c8=Q is stalemate";
}

TEST(UciEndgameTables, DrawsUncoveredPositionsAndTheOptionOffAreLeftToTheSearch) {
  // The lone king of a drawn pawn ending keeps the draw by the tables; the
  // stronger side's draw, other material and castling are searched.
  const Reply drawn = Ask("position fen 8/8/8/8/4k3/8/4P3/4K3 b - - 0 1");
  EXPECT_TRUE(drawn.fromTables);
  EXPECT_EQ(drawn.score, "cp 0");
  EXPECT_EQ(Distance("position fen 8/8/8/8/4k3/8/4P3/4K3 b - - 0 1 moves " + drawn.move), -1);
  const char* searched[] = {
      "8/8/8/8/4k3/8/4P3/4K3 w - - 0 1",
      "8/8/8/3k4/8/8/2r5/2Q1K3 w - - 0 1",
      "8/8/8/3k4/8/8/8/4K2R w K - 0 1",
  };
  for (const char* fen : searched) {
    const Reply reply = Ask(std::string("position fen ") + fen);
    EXPECT_FALSE(reply.fromTables) << fen;
    EXPECT_GT(reply.nodes, 0u) << fen;
  }
  const Reply off =
      Ask("position fen 8/8/8/3k4/8/8/8/2Q1K3 w - - 0 1", {{"setoption name EndgameTables value false"}});
  EXPECT_FALSE(off.fromTables);
  EXPECT_GT(off.nodes, 0u);
}

TEST(UciEndgameTables, MissingOrShortTablesLeaveTheEndingsToTheSearch) {
  char folder[] = "/tmp/uci_tables_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string shortFile = std::string(folder) + "/kdk_w.dat";
  const int fd = open(shortFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "short", 5), 5);
  close(fd);
  // The folder that holds one of the files is the one all eight come from.
  uci::tables::TableFolder = folder;
  // A position of no ending does not look for the tables.
  const std::vector<std::string> lines = Lines({{"position startpos"},
                                                {"go depth 1"},
                                                {"position fen 8/8/8/3k4/8/8/8/2Q1K3 w - - 0 1", 0, 1},
                                                {"go depth 2"},
                                                {"go depth 2"},
                                                {"quit", 0, 3}});
  uci::tables::TableFolder.clear();
  unlink(shortFile.c_str());
  rmdir(folder);
  const std::vector<std::string> notices = Starting(lines, "info string endgame tables not loaded");
  ASSERT_EQ(notices.size(), 1u) << "said once a session";
  EXPECT_NE(notices[0].find("kbk_m_w.dat is missing"), std::string::npos) << notices[0];
  const auto firstBestmove = std::find_if(
      lines.begin(), lines.end(), [](const std::string& line) { return line.rfind("bestmove ", 0) == 0; });
  EXPECT_GT(std::find(lines.begin(), lines.end(), notices[0]), firstBestmove)
      << "looked for at the opening's go";
  EXPECT_EQ(Starting(lines, "bestmove ").size(), 3u);
  for (const std::string& line : lines) EXPECT_EQ(Field(line, "tbhits"), "") << line;
}

TEST(UciEndgameTables, AnInfiniteSearchStillWaitsForStop) {
  const std::vector<Answer> answers = RunScript(
      {{"position fen 8/8/8/3k4/8/8/8/2Q1K3 w - - 0 1"}, {"go infinite"}, {"stop", 300}, {"quit", 300}});
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back().line.rfind("bestmove ", 0), 0u);
  EXPECT_EQ(answers.back().stepsSent, 3) << "the bestmove came before the stop";
}

}  // namespace
}  // namespace ucitest
