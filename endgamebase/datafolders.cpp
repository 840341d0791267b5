/*
 * Derives the folders from the running program's own path, using Linux's /proc/self/exe link, so
 * the result doesn't depend on the current directory.
 */
#include "datafolders.h"

#include <unistd.h>

#include <array>

namespace endgamebase {

std::vector<std::string> InstalledTableFolders() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  // readlink writes no terminating zero, hence the explicit length.
  const std::string program(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = program.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string folder = program.substr(0, slash);
  return {folder + "/../share/doschess", folder};
}

}  // namespace endgamebase
