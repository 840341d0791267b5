#include <gtest/gtest.h>

#include <string>

#include "search_report.h"

namespace ucitest {
namespace {

// Centipawns up to the mate bound, then moves to mate: positive for the side
// to move mating, negative for it being mated; the same distances as the
// panel's "Matt in n".
TEST(UciScoreText, GivesCentipawnsOrMovesToMate) {
  const struct {
    int16_t score;
    const char* text;
  } cases[] = {
      {0, "score cp 0"},          {-35, "score cp -35"},    {7000, "score cp 7000"},
      {-7000, "score cp -7000"},  {7001, "score mate 500"}, {7999, "score mate 1"},
      {7997, "score mate 2"},     {-7998, "score mate -1"}, {-7996, "score mate -2"},
      {-7001, "score mate -499"}, {-8000, "score mate 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(chess::uci::ScoreText(c.score), c.text) << c.score;
}

}  // namespace
}  // namespace ucitest
