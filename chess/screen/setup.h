// Setting up a position square by square.
#pragma once

namespace chess {

void SetUpPosition();
// The set-up's title on the panel's first row, the three rows below cleared.
void ShowSetUpTitle();

}  // namespace chess
