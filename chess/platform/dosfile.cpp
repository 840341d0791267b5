/*
 * Gives the program DOS-style file handles on top of POSIX descriptors, using one fixed table of
 * slots shared by every function here. Opening or creating a file fills a free slot, reads and
 * writes find it again through its handle, and closing empties it. A created file is written under
 * a temporary name in the current directory and takes its real name only on closing. Failures go
 * to FileError, which never returns, so the code after each check may assume success.
 */
#include "platform/dosfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/dos_errors.h"
#include "platform/dos_names.h"
#include "platform/open_files.h"
#include "platform/program_exit.h"

namespace chess::platform {

namespace {

// DOS hands out handles from 5 on; 0 to 4 are its standard devices.
constexpr FileHandle FirstHandle = 5;
constexpr int MaxOpenFiles = 15;

// The descriptor also holds the slot's state: -1 is free, 0 or more is open, and -2 marks a
// created file that CloseFile has closed but not yet renamed or removed.
struct OpenFileSlot {
  int fd = -1;
  bool writing = false;
  std::string dosName;
  // For a file being created: the temporary file and the name it replaces.
  std::string temporaryPath;
  std::string targetPath;
};

std::array<OpenFileSlot, MaxOpenFiles> openFiles;
// Never reset, so each attempt in this process gets a new name; the process id in the name keeps
// apart programs running in the same folder.
int temporaryCounter = 0;

// Must not return: callers use the slot pointer straight after a null check that ends here.
[[noreturn]] void FileError(std::string_view operation, std::string_view dosName, int code) {
  std::string message(operation);
  message += dosName;
  message += ". Dos Error Code ";
  message += std::to_string(code);
  EndProgramWithMessage(message);
}

OpenFileSlot* FreeSlot() {
  for (auto& slot : openFiles) {
    if (slot.fd < 0) return &slot;
  }
  return nullptr;
}

// The slot's position in the table gives the handle: the first slot is 5, the last 14 + 5 = 19.
FileHandle HandleOf(const OpenFileSlot& slot) {
  return FirstHandle + static_cast<int>(&slot - openFiles.data());
}

// Null for a handle that is out of range or already closed: 4 gives index -1, 20 gives index 15.
OpenFileSlot* SlotOf(FileHandle handle) {
  const int index = handle - FirstHandle;
  if (index < 0 || index >= MaxOpenFiles || openFiles[index].fd < 0) return nullptr;
  return &openFiles[index];
}

void Release(OpenFileSlot& slot) { slot = OpenFileSlot{}; }

}  // namespace

FileHandle CreateFile(std::string_view dosName) {
  constexpr std::string_view operation = "Create : ";
  const HostName name = ResolveDosName(dosName);
  if (name.error != 0) FileError(operation, dosName, name.error);
  if (name.isDirectory) FileError(operation, dosName, 5);
  OpenFileSlot* slot = FreeSlot();
  if (slot == nullptr) FileError(operation, dosName, 4);
  std::string temporary;
  int fd = -1;
  // O_EXCL refuses a name that is already taken, so a leftover file is never overwritten; only
  // that case is retried with the next number, as another error would just repeat.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary =
        "." + name.path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(temporaryCounter++);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) FileError(operation, dosName, DosErrorCode(errno, true));
  // The slot is filled only once the open has succeeded, so until then it still counts as free.
  slot->fd = fd;
  slot->writing = true;
  slot->dosName = dosName;
  slot->temporaryPath = temporary;
  slot->targetPath = name.path;
  return HandleOf(*slot);
}

FileHandle OpenFile(std::string_view dosName) {
  constexpr std::string_view operation = "Open : ";
  const HostName name = ResolveDosName(dosName);
  if (name.error != 0) FileError(operation, dosName, name.error);
  if (!name.exists) FileError(operation, dosName, 2);
  if (name.isDirectory) FileError(operation, dosName, 5);
  OpenFileSlot* slot = FreeSlot();
  if (slot == nullptr) FileError(operation, dosName, 4);
  const int fd = open(name.path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) FileError(operation, dosName, DosErrorCode(errno, false));
  slot->fd = fd;
  slot->writing = false;
  slot->dosName = dosName;
  return HandleOf(*slot);
}

void ReadBlock(FileHandle handle, void* buffer, std::size_t size) {
  constexpr std::string_view operation = "RdBin : ";
  OpenFileSlot* slot = SlotOf(handle);
  if (slot == nullptr) FileError(operation, "", DosInvalidHandle);
  if (slot->writing) FileError(operation, slot->dosName, 5);
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  // One read may deliver less than asked: for 100 bytes, 60 and then 40 takes two rounds. An
  // interrupted call is repeated, and end of file before the last byte is a read fault.
  while (done < size) {
    const ssize_t got = read(slot->fd, bytes + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) FileError(operation, slot->dosName, DosErrorCode(errno, false));
    if (got == 0) FileError(operation, slot->dosName, DosReadFault);
    done += static_cast<std::size_t>(got);
  }
}

void WriteBlock(FileHandle handle, const void* buffer, std::size_t size) {
  constexpr std::string_view operation = "WrBin : ";
  OpenFileSlot* slot = SlotOf(handle);
  if (slot == nullptr) FileError(operation, "", DosInvalidHandle);
  if (!slot->writing) FileError(operation, slot->dosName, 5);
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = write(slot->fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) FileError(operation, slot->dosName, DosErrorCode(errno, true));
    if (put == 0) FileError(operation, slot->dosName, 39);
    done += static_cast<std::size_t>(put);
  }
}

// A created file replaces its target only here, after all its bytes are
// written and flushed; on any failure the old file stays as it was.
void CloseFile(FileHandle handle) {
  constexpr std::string_view operation = "Close : ";
  OpenFileSlot* slot = SlotOf(handle);
  if (slot == nullptr) FileError(operation, "", DosInvalidHandle);
  if (!slot->writing) {
    close(slot->fd);
    Release(*slot);
    return;
  }
  int failure = 0;
  // EINVAL and EROFS mean the descriptor cannot be synced, which does not fail the save. The first
  // real error is kept, but the descriptor is closed in any case.
  if (fsync(slot->fd) != 0 && errno != EINVAL && errno != EROFS) failure = errno;
  if (close(slot->fd) != 0 && failure == 0) failure = errno;
  slot->fd = -2;  // closed, but the temporary file is still ours
  if (failure == 0 && rename(slot->temporaryPath.c_str(), slot->targetPath.c_str()) != 0) failure = errno;
  if (failure != 0) {
    unlink(slot->temporaryPath.c_str());
    // Copied because Release clears the slot's name before the message is built.
    const std::string dosName = slot->dosName;
    Release(*slot);
    FileError(operation, dosName, DosErrorCode(failure, true));
  }
  Release(*slot);
}

bool FileExists(std::string_view dosName) {
  const HostName name = ResolveDosName(dosName);
  return name.error == 0 && name.exists && !name.isDirectory;
}

void AbandonOpenFiles() {
  for (auto& slot : openFiles) {
    // A slot at -2 passes this test: its descriptor is not closed a second time, but its temporary
    // file is still removed.
    if (slot.fd == -1) continue;
    if (slot.fd >= 0) close(slot.fd);
    if (slot.writing) unlink(slot.temporaryPath.c_str());
    Release(slot);
  }
}

}  // namespace chess::platform
