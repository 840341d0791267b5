// Files on drive A:, which is the current directory of the process. Names are
// DOS names such as "a:name.pos" or "pset.dat"; they are matched
// case-insensitively and new files get lower-case names. Every failed
// operation ends the program with the operation, the name and the DOS error
// code ("Open : pset.dat. Dos Error Code 2").
#pragma once

#include <cstddef>
#include <string_view>

namespace chess::platform {

using FileHandle = int;

// Creates (or truncates) a file for writing. The new contents replace the old
// file only when the handle is closed, so a failed save leaves it intact.
FileHandle CreateFile(std::string_view dosName);
FileHandle OpenFile(std::string_view dosName);
// Reads exactly size bytes; a short file is a read error.
void ReadBlock(FileHandle handle, void* buffer, std::size_t size);
void WriteBlock(FileHandle handle, const void* buffer, std::size_t size);
void CloseFile(FileHandle handle);
bool FileExists(std::string_view dosName);

}  // namespace chess::platform
