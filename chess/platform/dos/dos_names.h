// DOS file names on the host: drive A: is the current directory, names match
// existing files regardless of case, new files get lower-case names.
#pragma once

#include <string>
#include <string_view>

namespace chess::platform {

struct HostName {
  // DOS error code when the name cannot stand for a file in the current
  // directory (3: another folder, 15: another drive); 0 when it can.
  int error = 0;
  // The host name in the current directory: the existing file that matches,
  // else the lower-case spelling of the DOS name (UTF-8).
  std::string path;
  bool exists = false;
  bool isDirectory = false;
  // A plain file: not a folder, FIFO, socket or device.
  bool isRegular = false;
};

// Resolves a DOS name ("a:name.pos", "PSET.DAT") in the current directory.
HostName ResolveDosName(std::string_view dosName);

// The lower-case UTF-8 spelling of a code page 437 name, the German capitals
// included.
std::string LowerCaseHostName(std::string_view name);

}  // namespace chess::platform
