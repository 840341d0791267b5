// Positions for the search tests: FEN on the board, the root lists filled as
// the main loop fills them, the search's tables and settings reset.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/position.h"
#include "support/chess_test_support.h"

namespace searchtest {

using namespace chess::testsupport;

// Loads fen, empties the record, forgets the search and (unless told not to)
// generates and filters the root moves. Fails the test on a malformed FEN.
void SetUpFen(std::string_view fen, bool fillRootMoves = true);
// The root lists of the position as it stands (GenerateMoves, checkmoves).
void FillRootMoves();

// The main line as text, moves separated by blanks.
std::string MainLineText();

// Headless device with the pictures loaded; start settings (level 9,
// selective depth 4, quiet limit 0); empty tables.
class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace searchtest
