// Game files "a:" + name + ".gam".
#pragma once

namespace chess {

void SaveGame();
void LoadGame();

}  // namespace chess
