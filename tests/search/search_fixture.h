// Positions for the search tests: FEN on the board, the root lists filled as
// the main loop fills them, the search's tables and settings reset.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/position.h"

namespace searchtest {

// Loads fen, empties the record, forgets the search and (unless told not to)
// generates and filters the root moves. Fails the test on a malformed FEN.
void SetUpFen(std::string_view fen, bool fillRootMoves = true);
// The root lists of the position as it stands (GenerateMoves, checkmoves).
void FillRootMoves();

chess::Move MoveOf(std::string_view text, uint8_t type = chess::Normal);
// The four-character text of a move, as the panel writes it.
std::string Text(const chess::Move& move);
// The main line as text, moves separated by blanks.
std::string MainLineText();
// count characters of row from column (both from 1).
std::string Cells(int column, int row, int count);

// Everything of the position that SaveRootState keeps, plus sideNotToMove.
struct PositionState {
  std::array<chess::SquareContent, chess::BoardSize> board;
  uint8_t sideToMove;
  uint8_t sideNotToMove;
  std::array<uint8_t, 2> castlingRights;
  int16_t enPassantPawn;
  std::array<int16_t, 2> lastTarget;
  std::array<int16_t, 2> kingSquare;
  int16_t material;
  bool operator==(const PositionState&) const = default;
};
PositionState CurrentState();

// Headless device with the pictures loaded; start settings (level 9,
// selective depth 4, quiet limit 0); empty tables.
class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace searchtest
