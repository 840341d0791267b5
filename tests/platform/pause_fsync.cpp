// Loaded with LD_PRELOAD: every fsync first writes the process id to the file
// named by PAUSE_FSYNC_MARKER, then sleeps, so that a test can send a signal
// while a save is in progress. Without the variable fsync is the plain call.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern "C" int fsync(int fd) {
  if (const char* marker = std::getenv("PAUSE_FSYNC_MARKER")) {
    const std::string pid = std::to_string(getpid()) + "\n";
    const int file = open(marker, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
      ssize_t ignored = write(file, pid.data(), pid.size());
      (void)ignored;
      close(file);
    }
    sleep(20);
  }
  using Fsync = int (*)(int);
  static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  return next(fd);
}
