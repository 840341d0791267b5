// One fuzz input of the endgame table browser: the first byte picks a set of
// table files (valid or damaged), the rest is the keyboard. Returns an empty
// text when the run ended as it must, otherwise what went wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace endgamebase::fuzz {

std::string RunEndgamebaseInput(const uint8_t* data, std::size_t size);

// Number of table sets; set 0 holds the valid tables.
constexpr int TableSetCount = 8;

}  // namespace endgamebase::fuzz
