// Setting up a position square by square.
#pragma once

namespace chess {

void SetUpPosition();

}  // namespace chess
