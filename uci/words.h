// Splitting protocol lines into words.
#pragma once

#include <string_view>
#include <vector>

namespace chess::uci {

// The words of text, split at runs of blanks and tabs.
std::vector<std::string_view> Words(std::string_view text);

}  // namespace chess::uci
