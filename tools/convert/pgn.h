// Portable game notation: the tags and main line of a game, read and written.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chess::convert {

struct PgnGame {
  std::vector<std::pair<std::string, std::string>> tags;
  // The moves of the main line as written (move numbers, comments,
  // variations and annotation glyphs left out).
  std::vector<std::string> moves;
  std::string result = "*";
};

// Value of a tag, or nullptr.
const std::string* FindTag(const PgnGame& game, std::string_view name);

// Reads the first game of text. False with a message (naming the line) when
// the text is no game in this notation.
bool ReadFirstGame(std::string_view text, PgnGame& game, std::string& error);

// The game as text: the tags in their order, a blank line, the moves
// numbered from 1 (firstMoveBlack: the first move is Black's, "1..."),
// wrapped before 80 columns, then the result.
std::string WriteGame(const PgnGame& game, bool firstMoveBlack);

}  // namespace chess::convert
