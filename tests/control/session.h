// Scripted sessions of the program on the headless device, and positions put
// on the board directly.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/position.h"
#include "support/chess_test_support.h"

namespace controltest {

using namespace chess::testsupport;

// Runs the whole program body with keys; returns the exit status. The script
// ends with a break key, so the program ends when the keys are used up.
int RunSession(std::string_view keys);
// Runs the whole program body with keys and no break key behind them: for
// sessions in which the computer searches, since the search polls the keys.
// The program ends when it reads past the last key.
int RunSessionWithSearch(std::string_view keys);
// Runs the input cycles on the position as it stands, regenerating first.
int RunCycles(std::string_view keys);

// Whether row is blank from column on.
bool BlankFrom(int column, int row);

// Puts a position given in the board part of FEN on the board, with side to
// move, castling rights, en-passant pawn and an empty record starting at 0 or
// 1 by the side to move. Material follows from the board.
void SetPosition(std::string_view placement, uint8_t side, std::array<uint8_t, 2> rights = {0, 0},
                 int16_t enPassant = 0);

// Headless device with the pictures loaded and the board drawn.
class ControlTest : public ::testing::Test {
 protected:
  void SetUp() override;
};

}  // namespace controltest
