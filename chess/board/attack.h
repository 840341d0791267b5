// The attack test: the program's only check test.
#pragma once

#include <cstdint>

namespace chess {

// Whether square is attacked by a piece of colour (0 White, 1 Black).
bool IsAttacked(int16_t square, uint8_t colour);

}  // namespace chess
