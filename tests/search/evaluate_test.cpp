// The positional evaluation, term by term on small positions.
#include <gtest/gtest.h>

#include "search/evaluate.h"
#include "search_fixture.h"

namespace searchtest {
namespace {

// One position with the score it must give. The score is seen from the side to move: a black king
// on g8 counts -25 with White to move and 25 with Black to move, so a new row needs its sign set
// by the w or b in the FEN.
struct EvaluationCase {
  // Names the term under test, in places with its sum. That sum is from the side owning the
  // pieces: the black queen on d7 comes to -40 - 16 - 20 = -76, and expected holds 76 because
  // White is to move.
  const char* what;
  const char* fen;
  int16_t expected;
};

// Adds nothing to SearchTest, whose SetUp runs once per test and not once per row, so the rows
// share one program state.
class EvaluateTest : public SearchTest {};

TEST_F(EvaluateTest, TermsOfThePositionalScore) {
  // The row with kings on a1 and a8 scores 0, so rows that leave both kings there show the other
  // pieces' terms alone, such as 15 + 10 for the knight on e4.
  const EvaluationCase cases[] = {
      {"start position, White to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 0},
      {"start position, Black to move", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1", 0},
      {"after 1.e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1", -40},
      {"kings on a1 and a8 only", "k7/8/8/8/8/8/8/K7 w - - 0 1", 0},
      {"bishop d3 blocks the pawn d2: -20 + 12", "k7/8/8/8/8/3B4/3P4/K7 w - - 0 1", -8},
      {"doubled pawns c2 c3 without neighbours: 20 - 30 - 35", "k7/8/8/8/8/2P5/2P5/K7 w - - 0 1", -45},
      {"rook on an open file", "k7/8/8/8/8/8/8/K3R3 w - - 0 1", 20},
      {"rook behind the passed pawn", "k7/8/8/8/8/8/4P3/K3R3 w - - 0 1", 25},
      {"rook behind a pawn with an enemy pawn next to it", "k7/3p4/8/8/8/8/4P3/K3R3 w - - 0 1", 0},
      {"rook on a file with only an enemy pawn", "k7/4p3/8/8/8/8/8/K3R3 w - - 0 1", 15},
      {"black queen d7 before four minor pieces: 4 x -10 - 16 - 20", "knb2bn1/3q4/8/8/8/8/8/K7 w - - 0 1",
       76},
      {"white queen d3 before the knight b1: -10 - 4 - 10", "k7/8/8/8/8/3Q4/8/KN6 w - - 0 1", -24},
      {"king g1 with the rook still on h1", "k7/8/8/8/8/8/8/6KR w - - 0 1", 20},
      {"king g1 after the rook left h1", "k7/8/8/8/8/8/7R/6K1 w - - 0 1", 45},
      {"king h1", "k7/8/8/8/8/8/8/7K w - - 0 1", 20},
      {"king c1, no rook on a1 or b1", "k7/8/8/8/8/8/8/2K5 w - - 0 1", 15},
      {"king b1 with a rook on a1: 0 + 20 for the rook", "8/8/1k6/8/8/8/8/RK6 w - - 0 1", 20},
      {"king d1 without d-pawns", "k7/8/8/8/8/8/8/3K4 w - - 0 1", -25},
      {"king d1 with an enemy d-pawn", "k7/3p4/8/8/8/8/8/3K4 w - - 0 1", -15},
      {"king e2 without e-pawns", "k7/8/8/8/8/8/4K3/8 w - - 0 1", -20},
      {"king e1 on its back rank", "k7/8/8/8/8/8/8/4K3 w - - 0 1", 0},
      {"black king g8 without a rook on h8, White to move", "6k1/8/8/8/8/8/8/K7 w - - 0 1", -25},
      {"black king g8 without a rook on h8, Black to move", "6k1/8/8/8/8/8/8/K7 b - - 0 1", 25},
      {"white pawn on the sixth rank", "k7/8/P7/8/8/8/8/K7 w - - 0 1", 40},
      {"white pawn on the seventh rank", "8/P7/1k6/8/8/8/8/K7 w - - 0 1", 75},
      {"black pawn on its sixth rank", "k7/8/8/8/8/7p/8/K7 w - - 0 1", -40},
      {"knight e4: 15 + 10", "k7/8/8/8/4N3/8/8/K7 w - - 0 1", 25},
      {"knight a3: 20 - 5", "k7/8/8/8/8/N7/8/K7 w - - 0 1", 15},
      {"knight g1 undeveloped: -10 - 4", "k7/8/8/8/8/8/8/K5N1 w - - 0 1", -14},
      {"bishop a4: 15 - 5", "k7/8/8/8/B7/8/8/K7 w - - 0 1", 10},
      {"bishop f1 undeveloped: -10 - 4", "k7/8/8/8/8/8/8/K4B2 w - - 0 1", -14},
  };
  for (const EvaluationCase& test : cases) {
    // Evaluate takes no argument and scores the position held in the program's globals, so each
    // FEN must be loaded before the call.
    SetUpFen(test.fen);
    EXPECT_EQ(chess::Evaluate(), test.expected) << test.what << ": " << test.fen;
  }
}

}  // namespace
}  // namespace searchtest
