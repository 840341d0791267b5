// The board as a text diagram "a:" + name + ".asc".
#pragma once

#include <array>
#include <cstddef>

namespace chess {

void SaveAsciiDiagram();

// Eight lines of eight characters, rank 8 first, each ended by CR LF: one
// character per square in the keyboard layout of a chess diagram font.
constexpr std::size_t DiagramSize = 80;
std::array<char, DiagramSize> BuildDiagram();

}  // namespace chess
