// Position commands: the legal moves as move entry plays them, and bad input
// that is refused without changing the position.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "uci_script.h"
#include "words.h"

namespace ucitest {
namespace {

// Drives chess-uci with short scripts of position commands and judges the outcome from the lines
// it prints. Most tests read the board back through "d", and the go tests look at bestmove.
// FenAfter serves the tests of accepted and of refused commands: it plays 1. e4 first, so a
// refused command shows as that position still standing. It cuts the FEN to placement and side to
// move, which is why the expected strings here end after "w" or "b".
constexpr const char* StartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w";

// The FEN that "d" reports after the position command.
std::string FenAfter(const std::string& command, std::vector<std::string>* refusals = nullptr) {
  // The 1. e4 position differs from the start position, so a refusal cannot be mistaken for a
  // reset to the start.
  const std::vector<std::string> lines =
      Lines({{"position startpos moves e2e4"}, {command}, {"d"}, {"quit"}});
  if (refusals != nullptr) {
    for (const std::string& line : lines) {
      // Whatever is not the answer to "d" counts as a refusal, so an unexpected notice also fails
      // the callers.
      if (line.rfind("info string fen ", 0) != 0) refusals->push_back(line);
    }
  }
  const std::vector<std::string> fens = Starting(lines, "info string fen ");
  // An empty result equals none of the expected FENs, so a missing answer fails the comparison
  // instead of reaching back() on an empty vector.
  if (fens.empty()) return "";
  // The placement and the side to move.
  const std::string fen = fens.back().substr(16);
  // The 2 keeps the blank and the side letter: in "4k3/8/3P4/8/8/8/8/4K3 b - ..." the blank is at
  // 21, so 23 characters remain.
  return fen.substr(0, fen.find(' ') + 2);
}

TEST(UciPosition, MovesArePlayedAsTheProgramPlaysThem) {
  struct Case {
    const char* command;
    const char* fen;
  };
  // In the en passant case the pawn on d5 must vanish although the capture lands on d6. The
  // promotion cases cover all four piece letters for White and a knight for Black.
  const Case cases[] = {
      {"position startpos", StartFen},
      {"position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1",
       "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1 b"},
      {"position fen 4k3/8/8/3pP3/8/8/8/4K3 w - d6 moves e5d6", "4k3/8/3P4/8/8/8/8/4K3 b"},
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8q", "Q3k3/8/8/8/8/8/8/4K3 b"},
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8r", "R3k3/8/8/8/8/8/8/4K3 b"},
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8b", "B3k3/8/8/8/8/8/8/4K3 b"},
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8n", "N3k3/8/8/8/8/8/8/4K3 b"},
      {"position fen 4k3/8/8/8/8/8/p7/4K3 b - - 0 1 moves a2a1n", "4k3/8/8/8/8/8/8/n3K3 w"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> refusals;
    EXPECT_EQ(FenAfter(c.command, &refusals), c.fen) << c.command;
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(refusals.empty()) << c.command << ": " << refusals.front();
  }
}

TEST(UciPosition, DPrintsOnlyTheCastlingRightsThePiecesStillHave) {
  struct Case {
    const char* command;
    const char* rights;  // the castling field of the FEN "d" prints
  };
  // A king that moves and returns has lost both rights, and h1h2 costs White only K. With a1a8 one
  // rook leaves its corner and the other is captured on its own, so Q and q both go and "Kk" is
  // left.
  const Case cases[] = {
      {"position startpos moves e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", "kq"},
      {"position startpos moves h2h4 a7a6 h1h2", "Qkq"},
      {"position startpos moves e2e4 e7e5 e1e2 e8e7 e2e1", "-"},
      {"position fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1 moves a1a8", "Kk"},
      {"position fen r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1 moves e8g8", "KQ"},
      {"position fen r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "KQkq"},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> fens = Starting(Lines({{c.command}, {"d"}, {"quit"}}), "info string fen ");
    ASSERT_EQ(fens.size(), 1u) << c.command;
    // "info string fen PLACEMENT SIDE RIGHTS ...".
    const std::vector<std::string_view> fields = chess::uci::Words(fens[0]);
    // Index 5 is read next: info, string, fen, placement and side take 0 to 4.
    ASSERT_GE(fields.size(), 6u) << fens[0];
    EXPECT_EQ(fields[5], c.rights) << c.command;
  }
}

TEST(UciPosition, BadInputIsRefusedAndLeavesThePositionAsItWas) {
  const std::string afterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b";
  struct Case {
    const char* command;
    const char* reason;
  };
  // Several lists begin with good moves before the bad one; had e2e4 e7e5 been kept, the FEN would
  // show a pawn on e5 and White to move. f7f6 is illegal because the queen on h5 pins that pawn to
  // the king on e8.
  const Case cases[] = {
      {"position startpos moves e2e4 e7e5 e1e3", "illegal move 'e1e3'"},
      {"position startpos moves e2e4 e7e5 e2e", "malformed move 'e2e'"},
      {"position startpos moves E2E4", "malformed move 'E2E4'"},
      {"position startpos moves e2e4q", "not a promotion"},
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8", "a promotion needs q, r, b or n"},
      {"position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 1 moves a7a8k", "malformed move 'a7a8k'"},
      {"position startpos moves e2e4 e7e5 d1h5 f7f6", "illegal move 'f7f6'"},
      {"position fen 8/8/8/8/8/8/8/8 w", "malformed FEN"},
      {"position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "malformed FEN"},
      {"position fen rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w", "malformed FEN"},
      {"position fen 4k3/8/8/8/8/8/8/4K2r b", "the side not to move is in check"},
      {"position fen", "malformed FEN"},
      {"position", "position needs startpos or fen"},
      {"position startpos e2e4", "unexpected 'e2e4'"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> refusals;
    EXPECT_EQ(FenAfter(c.command, &refusals), afterE4) << c.command;
    // One line per refusal; this also guards the index below.
    ASSERT_EQ(refusals.size(), 1u) << c.command;
    EXPECT_NE(refusals[0].find(c.reason), std::string::npos) << refusals[0];
    EXPECT_NE(refusals[0].find("the position stays as it was"), std::string::npos) << refusals[0];
  }
}

TEST(UciPosition, MoveListsLongerThanTheGameRecordWork) {
  std::string command = "position startpos moves";
  // Four knight moves restore the position, so 75 rounds add 300 half-moves and e2e4 is the 301st.
  // The final placement is that of a plain 1. e4.
  for (int i = 0; i < 75; ++i) command += " g1f3 g8f6 f3g1 f6g8";
  command += " e2e4";
  const std::vector<std::string> lines = Lines({{command}, {"d"}, {"go depth 1"}, {"quit"}});
  ASSERT_EQ(lines.front().rfind("info string fen rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b ", 0), 0u);
  ASSERT_EQ(Starting(lines, "bestmove ").size(), 1u);
  EXPECT_NE(Starting(lines, "bestmove ")[0], "bestmove 0000");
}

TEST(UciPosition, APositionWithVeryManyMovesIsTakenAndSearched) {
  // Fourteen queens: far more moves than a game usually has, all listed.
  const std::vector<std::string> lines = Lines({{"position fen QQQQQQQK/QQQQQQQ1/8/8/8/8/6pp/6bk w"},
                                                {"d"},
                                                {"go depth 1"},
                                                {"isready", 0, 1},
                                                {"quit"}});
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0].rfind("info string fen QQQQQQQK/QQQQQQQ1/8/8/8/8/6pp/6bk w ", 0), 0u) << lines[0];
  ASSERT_EQ(Starting(lines, "bestmove ").size(), 1u);
  EXPECT_NE(Starting(lines, "bestmove ")[0], "bestmove 0000");
  EXPECT_TRUE(Starting(lines, "info string engine").empty());
  // The answer to isready must come last, so the program still responds after the search.
  EXPECT_EQ(lines.back(), "readyok");
}

// The first position is checkmate. In the second the queen on b6 covers a7, b7 and b8 but not a8,
// so it is stalemate. Comparing whole vectors also demands exactly one bestmove.
TEST(UciPosition, GoWithoutLegalMovesAnswersTheNullMove) {
  const std::vector<std::string> mate =
      Lines({{"position startpos moves f2f3 e7e5 g2g4 d8h4"}, {"go depth 3"}, {"quit"}});
  EXPECT_EQ(Starting(mate, "bestmove "), std::vector<std::string>{"bestmove 0000"});
  const std::vector<std::string> stalemate =
      Lines({{"position fen k7/8/1Q6/8/8/8/8/7K b"}, {"go"}, {"quit"}});
  EXPECT_EQ(Starting(stalemate, "bestmove "), std::vector<std::string>{"bestmove 0000"});
}

}  // namespace
}  // namespace ucitest
