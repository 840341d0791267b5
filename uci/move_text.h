// Moves in the protocol's coordinate form: e2e4, e7e8q.
#pragma once

#include <string>
#include <string_view>

#include "board/position.h"

namespace chess::uci {

// "e2e4", with q, r, b or n behind a promotion; "0000" for the empty move.
std::string MoveText(const Move& move);

// A move read from text: the two squares and the promotion letter (0 when
// there is none).
struct MoveInput {
  int16_t from;
  int16_t to;
  char promotion;
};

// Reads four or five characters; false when they are no move of this form.
bool ParseMoveText(std::string_view text, MoveInput& move);

}  // namespace chess::uci
