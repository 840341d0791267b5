// The file-name dialog of every file operation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chess {

// The DOS name "a:" + name + extension, or nothing when cancelled.
std::optional<std::string> AskSaveName(std::string_view title, std::string_view extension);
std::optional<std::string> AskLoadName(std::string_view title, std::string_view extension);

// Whether a typed name can stand for a file in drive A:'s folder: no path
// separator, drive colon, wildcard, quote, redirection character or control
// character, and no leading dot.
bool IsAcceptableFileName(std::string_view name);

}  // namespace chess
