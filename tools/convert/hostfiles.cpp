/*
 * Reads and writes whole files through POSIX calls and turns errno into messages that begin with
 * the path. A read gathers chunks up to a limit and drops them on failure. A write fills a new
 * file beside the target, which takes over the target's name only when no earlier step has failed.
 */
#include "hostfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace chess::convert {

namespace {

std::string Reason(int error) { return std::strerror(error); }

// Name of a temporary file beside path that is hidden from directory lists.
std::string TemporaryPath(const std::string& path, int attempt) {
  // For "a/b.pos", process 42 and attempt 0 the result is "a/.b.pos.tmp42-0". Staying in the same
  // folder lets rename work within one file system.
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(attempt);
}

// write may accept only part of the bytes, so the loop goes on from done. On false errno holds the
// reason; a write of zero bytes sets none, hence EIO.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      if (put == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

}  // namespace

ReadResult ReadHostFile(const std::string& path, std::size_t limit, std::vector<uint8_t>& bytes,
                        std::string& error) {
  bytes.clear();
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = path + ": " + Reason(errno);
    return ReadResult::Failed;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = path + ": not a regular file";
    close(fd);
    return ReadResult::Failed;
  }
  uint8_t buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = path + ": " + Reason(errno);
      close(fd);
      bytes.clear();
      return ReadResult::Failed;
    }
    if (got == 0) break;
    // Tested before the chunk is appended; a file of exactly limit bytes is still Ok.
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      close(fd);
      bytes.clear();
      return ReadResult::TooLarge;
    }
    bytes.insert(bytes.end(), buffer, buffer + got);
  }
  close(fd);
  return ReadResult::Ok;
}

bool WriteHostFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  std::string temporary;
  int fd = -1;
  // O_EXCL refuses a name already in use, and only that error leads to the next attempt number.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryPath(path, attempt);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    error = path + ": " + Reason(errno);
    return false;
  }
  int failure = 0;
  if (!WriteAll(fd, bytes)) failure = errno;
  // EINVAL and EROFS say that the file does not support syncing, not that data was lost.
  if (failure == 0 && fsync(fd) != 0 && errno != EINVAL && errno != EROFS) failure = errno;
  // Closes after a failure too, but keeps the first error as the reason.
  if (close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && rename(temporary.c_str(), path.c_str()) != 0) failure = errno;
  if (failure != 0) {
    unlink(temporary.c_str());
    error = path + ": " + Reason(failure);
    return false;
  }
  return true;
}

}  // namespace chess::convert
