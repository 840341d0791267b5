// Helpers the tests of chess share: squares and moves from text, move text,
// and readers of the screen's text cells.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "board/position.h"
#include "platform/headless/headless.h"
#include "screen/panel.h"

namespace chess::testsupport {

// "e2" -> 35.
inline int16_t Square(std::string_view name) { return SquareFromText(name[0], name[1]); }

// A move from coordinate text ("e2e4") or from two square names.
inline Move MoveOf(std::string_view text, uint8_t type = Normal) {
  return {Square(text.substr(0, 2)), Square(text.substr(2, 2)), type, 0};
}
inline Move MoveOf(std::string_view from, std::string_view to, uint8_t type = Normal) {
  return {Square(from), Square(to), type, 0};
}

// Equal in from, to and type (tried is not compared).
inline bool SameMove(const Move& a, const Move& b) {
  return a.from == b.from && a.to == b.to && a.type == b.type;
}

// The four characters the panel writes for a move.
inline std::string Text(const Move& move) {
  const std::array<char, 4> text = MoveToText(move);
  return std::string(text.data(), text.size());
}

// count characters of row from column (both from 1).
inline std::string Cells(int column, int row, int count) {
  return platform::headless::RowText(row).substr(static_cast<std::size_t>(column - 1),
                                                 static_cast<std::size_t>(count));
}

// Row from column to its end, trailing blanks removed.
inline std::string TrimmedCells(int column, int row) {
  std::string text = platform::headless::RowText(row).substr(static_cast<std::size_t>(column - 1));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace chess::testsupport
