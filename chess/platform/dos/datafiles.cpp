/*
 * Finds and reads the program's data files. FallbackDataPath decides where a file comes from: an
 * empty result sends ReadDataFile through the DOS file layer, any other path is read directly by
 * ReadHostFile. Both ways report failures under the DOS name, and a failure ends the program, so
 * callers get a full buffer or no return.
 */
#include "platform/dos/datafiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/dos/dos_errors.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/dosfile.h"

namespace chess::platform {

namespace {

// Folder of the running executable, without a trailing slash; empty when the
// host does not tell.
std::string ProgramFolder() {
  std::array<char, 4096> path{};
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  if (length <= 0) return {};
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string folder(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos) return {};
  return folder.substr(0, slash);
}

// Reads exactly size bytes of a host file outside drive A:.
void ReadHostFile(const std::string& path, std::string_view dosName, void* buffer, std::size_t size) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) EndWithDosFileError("Open : ", dosName, DosErrorCode(errno, false));
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, bytes + done, size - done);
    // A signal can interrupt read before any byte arrives; the same read is then repeated.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // A result of 0 is the end of the file and sets no errno, so it is reported as a read fault.
      // The code is fixed before close, which may change errno.
      const int code = got < 0 ? DosErrorCode(errno, false) : DosReadFault;
      close(fd);
      EndWithDosFileError("RdBin : ", dosName, code);
    }
    done += static_cast<std::size_t>(got);
  }
  close(fd);
}

}  // namespace

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  // stat follows symbolic links, so a link to a plain file counts as one.
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::string> DataFolders() {
  const std::string folder = ProgramFolder();
  if (folder.empty()) return {};
  // For a program in /usr/bin the first folder amounts to /usr/share/doschess.
  return {folder + "/../share/doschess", folder};
}

std::string FallbackDataPath(std::string_view dosName) {
  if (RegularFileExists(dosName)) return {};
  const HostName name = ResolveDosName(dosName);
  if (name.error != 0) return {};
  for (const std::string& folder : DataFolders()) {
    // Without a match in the current folder name.path is the lower-case name, so PSET.DAT is
    // looked for as pset.dat.
    const std::string path = folder + "/" + name.path;
    if (IsRegularFile(path)) return path;
  }
  return {};
}

void ReadDataFile(std::string_view dosName, void* buffer, std::size_t size) {
  const std::string fallback = FallbackDataPath(dosName);
  if (!fallback.empty()) {
    ReadHostFile(fallback, dosName, buffer, size);
    return;
  }
  const FileHandle handle = OpenFile(dosName);
  ReadBlock(handle, buffer, size);
  CloseFile(handle);
}

}  // namespace chess::platform
