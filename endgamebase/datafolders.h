// Where an installed endgamebase finds its table files when they are not in
// the current directory.
#pragma once

#include <string>
#include <vector>

namespace endgamebase {

// <program folder>/../share/doschess, then the program folder itself (the
// build tree); empty when the program's own path is unknown.
std::vector<std::string> InstalledTableFolders();

}  // namespace endgamebase
