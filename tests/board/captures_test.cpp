#include "board/captures.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"

namespace chess::test {
namespace {

struct CaptureCase {
  const char* fen;
  int16_t count;
  std::vector<Move> moves;  // in list order; empty when count is 255
};

TEST(GenerateCaptures, CasesInListOrder) {
  const CaptureCase cases[] = {
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0, {}},
      // Promotion by capture and by advance, queen only.
      {"4k2r/6P1/8/8/8/8/8/K7 w - -",
       2,
       {MoveOf("g7", "h8", PromoteQueen), MoveOf("g7", "g8", PromoteQueen)}},
      {"k7/8/8/8/8/8/1p6/2N4K b - -",
       2,
       {MoveOf("b2", "c1", PromoteQueen), MoveOf("b2", "b1", PromoteQueen)}},
      // En passant first, then the pieces in square order.
      {"4k3/8/8/3pP3/8/8/4K3/R6r w - d6", 2, {MoveOf("e5", "d6", EnPassant), MoveOf("a1", "h1")}},
      // The king takes an undefended knight, not a defended one.
      {"4k3/8/8/8/8/8/4n3/4K3 w - -", 1, {MoveOf("e1", "e2")}},
      {"4k3/8/8/8/8/5b2/4n3/4K3 w - -", 0, {}},
      // Any attack on the opposing king.
      {"4k3/8/8/8/8/8/8/4K2R w - -", 0, {}},
      {"4k3/4R3/8/8/8/8/8/4K3 w - -", KingCaptureCount, {}},
      {"4k3/8/8/8/8/8/8/r3K3 b - -", KingCaptureCount, {}},
  };
  for (const auto& c : cases) {
    Load(c.fen);
    MoveList list;
    for (Move& m : list) m = {77, 77, 77, 77};
    int16_t count = -1;
    GenerateCaptures(list, count);
    ASSERT_EQ(count, c.count) << c.fen;
    if (count == KingCaptureCount) continue;
    EXPECT_EQ(list[QuietStart].from, 0) << c.fen;
    const std::vector<Move> walked = Walk(list);
    ASSERT_EQ(walked.size(), c.moves.size()) << c.fen;
    for (size_t i = 0; i < walked.size(); ++i)
      EXPECT_TRUE(SameMove(walked[i], c.moves[i])) << c.fen << " " << i;
    // Records 0..20 are cleared, the rest except record 80's from untouched.
    for (int i = count; i <= 20; ++i) EXPECT_EQ(list[i].from, 0) << c.fen << " " << i;
    EXPECT_EQ(list[21].from, 77);
    EXPECT_EQ(list[QuietStart].to, 77);
  }
}

TEST(GenerateCaptures, KingNextToKingShowsMessage) {
  platform::headless::Use();
  platform::headless::PushKeys("k");
  Load("8/8/8/4k3/4K3/8/8/8 w - -");
  MoveList list;
  int16_t count = -1;
  GenerateCaptures(list, count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(platform::headless::RowText(25).substr(1, 38), "Fehler in GetKingMoves (capturesearch)");
}

// Eight queens facing eight knights: more captures than the 21 cleared
// records, all listed, with nothing written outside the list.
TEST(GenerateCaptures, ManyCapturesAllFitTheList) {
  platform::headless::Use();
  Load("k7/8/nnnnnnnn/QQQQQQQQ/8/8/8/7K w - -");
  struct Guarded {
    MoveList list;
    std::array<Move, 4> after;
  } guarded;
  guarded.after.fill({99, 99, 99, 99});
  int16_t count = 0;
  GenerateCaptures(guarded.list, count);
  EXPECT_EQ(count, 22);  // three knights each for b5..g5, two for a5 and h5
  int walked = 0;
  for ([[maybe_unused]] const int16_t i : ForcingSection(guarded.list)) ++walked;
  EXPECT_EQ(walked, count);
  EXPECT_EQ(guarded.list[QuietStart].from, 0);
  for (const Move& m : guarded.after) EXPECT_EQ(m.from, 99);
  EXPECT_EQ(platform::headless::RowText(25), std::string(80, ' '));
}

}  // namespace
}  // namespace chess::test
