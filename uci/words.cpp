/*
 * Collects the words of a line as views into the caller's text, which must outlive them.
 */
#include "words.h"

namespace chess::uci {

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // Trailing blanks leave an empty run here, which is no word.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

}  // namespace chess::uci
