// Position files "a:" + name + ".pos".
#pragma once

namespace chess {

void SavePosition();
void LoadPosition();

}  // namespace chess
