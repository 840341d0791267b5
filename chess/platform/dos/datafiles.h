// The program's own data files ("pset.dat", "logo.dat"): drive A: first, then
// the data folder of an installation, then the folder of the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace chess::platform {

// The folders searched after drive A:, in order: <program folder>/../share/
// doschess and the program folder itself (the build tree).
std::vector<std::string> DataFolders();

// True for a host path that names a plain file (not a folder, FIFO or device).
bool IsRegularFile(const std::string& path);

// Host path of a data file that is not on drive A: (as a plain file) but in
// one of the DataFolders; empty when it is on drive A: or nowhere.
std::string FallbackDataPath(std::string_view dosName);

// Reads exactly size bytes of a data file. A file found nowhere ends the
// program as OpenFile does ("Open : pset.dat. Dos Error Code 2").
void ReadDataFile(std::string_view dosName, void* buffer, std::size_t size);

}  // namespace chess::platform
