// Translation of the program's code page 437 texts to UTF-8 for output.
#pragma once

#include <string>
#include <string_view>

namespace endgamebase {

// UTF-8 form of a code page 437 text; bytes below 0x80 stay as they are.
std::string Cp437ToUtf8(std::string_view text);

}  // namespace endgamebase
