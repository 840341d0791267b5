// Files on drive A:, which is the current directory of the process. Names are
// DOS names such as "a:name.pos" or "pset.dat"; they are matched
// case-insensitively and new files get lower-case names. Every failed
// operation ends the program with the operation, the name and the DOS error
// code ("Open : pset.dat. Dos Error Code 2"), except in SaveFile and
// LoadFile. Only plain files are read: a FIFO, socket or device is not there.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace chess::platform {

using FileHandle = int;

// Creates (or truncates) a file for writing. The new contents replace the old
// file only when the handle is closed, so a failed save leaves it intact. A
// read-only file is not replaced (error 5, access denied).
FileHandle CreateFile(std::string_view dosName);
FileHandle OpenFile(std::string_view dosName);
// Reads exactly size bytes; a short file is a read error.
void ReadBlock(FileHandle handle, void* buffer, std::size_t size);
void WriteBlock(FileHandle handle, const void* buffer, std::size_t size);
void CloseFile(FileHandle handle);
// Whether the name stands for an existing file or other entry that is not a
// folder; RegularFileExists only for a plain file, one that can be read.
bool FileExists(std::string_view dosName);
bool RegularFileExists(std::string_view dosName);

// One block of a file, written in one write operation.
struct FileBlock {
  const void* data;
  std::size_t size;
};

// Creates dosName, writes the blocks in order and closes it, as CreateFile,
// WriteBlock and CloseFile do, but a failure does not end the program: the
// new file is discarded, the old one stays as it was, and the result is the
// message the failed operation would have ended with ("WrBin : a:x.pos. Dos
// Error Code 39"). Nothing on success.
std::optional<std::string> SaveFile(std::string_view dosName, std::initializer_list<FileBlock> blocks);

// Room for one block of a file, filled by one read operation.
struct FileBuffer {
  void* data;
  std::size_t size;
};

// Opens dosName, reads the blocks in order and closes it, as OpenFile,
// ReadBlock and CloseFile do, but a failure does not end the program: the
// result is the message the failed operation would have ended with ("RdBin :
// a:x.pos. Dos Error Code 30"), and the buffers hold whatever was read.
// Nothing on success.
std::optional<std::string> LoadFile(std::string_view dosName, std::initializer_list<FileBuffer> buffers);

}  // namespace chess::platform
