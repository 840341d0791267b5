#include "platform/dos/dosfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/dos/dos_errors.h"
#include "platform/dos/dos_names.h"
#include "platform/dos/open_files.h"

namespace chess::platform {

namespace {

// DOS hands out handles from 5 on; 0 to 4 are its standard devices.
constexpr FileHandle FirstHandle = 5;
constexpr int MaxOpenFiles = 15;
// A temporary name longer than a host file name could not be created anyway.
constexpr std::size_t TemporaryNameCapacity = 256;
constexpr int DosFileNotFound = 2;
constexpr int DosPathNotFound = 3;
constexpr int DosAccessDenied = 5;
constexpr int DosTooManyOpenFiles = 4;

struct OpenFileSlot {
  int fd = -1;
  bool writing = false;
  std::string dosName;
  // For a file being created: the name the temporary file replaces.
  std::string targetPath;
};

// The temporary file of a slot being created, in fixed storage that a signal
// handler may read: pending is set while the file may exist.
struct TemporaryFile {
  volatile std::sig_atomic_t pending = 0;
  char name[TemporaryNameCapacity] = {};
};

std::array<OpenFileSlot, MaxOpenFiles> openFiles;
std::array<TemporaryFile, MaxOpenFiles> temporaryFiles;
int temporaryCounter = 0;

OpenFileSlot* FreeSlot() {
  for (auto& slot : openFiles) {
    if (slot.fd < 0) return &slot;
  }
  return nullptr;
}

int IndexOf(const OpenFileSlot& slot) { return static_cast<int>(&slot - openFiles.data()); }

FileHandle HandleOf(const OpenFileSlot& slot) { return FirstHandle + IndexOf(slot); }

OpenFileSlot* SlotOf(FileHandle handle) {
  const int index = handle - FirstHandle;
  if (index < 0 || index >= MaxOpenFiles || openFiles[index].fd < 0) return nullptr;
  return &openFiles[index];
}

void SetTemporaryPending(int index, bool pending) {
  std::atomic_signal_fence(std::memory_order_seq_cst);
  temporaryFiles[index].pending = pending ? 1 : 0;
  std::atomic_signal_fence(std::memory_order_seq_cst);
}

void Release(OpenFileSlot& slot) {
  SetTemporaryPending(IndexOf(slot), false);
  slot = OpenFileSlot{};
}

// Closes the slot; a file being created is removed, so its target stays.
void Discard(OpenFileSlot& slot) {
  if (slot.fd >= 0) close(slot.fd);
  if (slot.writing) unlink(temporaryFiles[IndexOf(slot)].name);
  Release(slot);
}

// A file DOS would call read-only: one the process may not write, or one
// without any write permission (which the superuser could still write).
bool IsReadOnly(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

// Opens a temporary file beside the target; 0 or the DOS error code.
int Create(std::string_view dosName, FileHandle& handle) {
  const HostName name = ResolveDosName(dosName);
  if (name.error != 0) return name.error;
  if (name.isDirectory) return DosAccessDenied;
  if (name.exists && IsReadOnly(name.path)) return DosAccessDenied;
  OpenFileSlot* slot = FreeSlot();
  if (slot == nullptr) return DosTooManyOpenFiles;
  const int index = IndexOf(*slot);
  TemporaryFile& temporary = temporaryFiles[index];
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    const std::string candidate =
        "." + name.path + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(temporaryCounter++);
    if (candidate.size() >= TemporaryNameCapacity) return DosPathNotFound;
    SetTemporaryPending(index, false);
    std::memcpy(temporary.name, candidate.c_str(), candidate.size() + 1);
    SetTemporaryPending(index, true);
    fd = open(temporary.name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const int error = errno;
    SetTemporaryPending(index, false);
    return DosErrorCode(error, true);
  }
  slot->fd = fd;
  slot->writing = true;
  slot->dosName = dosName;
  slot->targetPath = name.path;
  handle = HandleOf(*slot);
  return 0;
}

// Opens an existing file for reading; 0 or the DOS error code. Only a plain
// file is there to be read: a FIFO, socket or device counts as missing, and
// the open does not wait for a FIFO's writer.
int Open(std::string_view dosName, FileHandle& handle) {
  const HostName name = ResolveDosName(dosName);
  if (name.error != 0) return name.error;
  if (name.isDirectory) return DosAccessDenied;
  if (!name.isRegular) return DosFileNotFound;
  OpenFileSlot* slot = FreeSlot();
  if (slot == nullptr) return DosTooManyOpenFiles;
  const int fd = open(name.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return DosErrorCode(errno, false);
  // The name may have been replaced since it was looked at.
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return S_ISDIR(info.st_mode) ? DosAccessDenied : DosFileNotFound;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  slot->fd = fd;
  slot->writing = false;
  slot->dosName = dosName;
  handle = HandleOf(*slot);
  return 0;
}

// Reads exactly size bytes; 0 or the DOS error code (a short file is a read
// fault).
int Read(const OpenFileSlot& slot, void* buffer, std::size_t size) {
  auto* bytes = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(slot.fd, bytes + done, size - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return DosErrorCode(errno, false);
    if (got == 0) return DosReadFault;
    done += static_cast<std::size_t>(got);
  }
  return 0;
}

// Writes all of buffer; 0 or the DOS error code.
int Write(const OpenFileSlot& slot, const void* buffer, std::size_t size) {
  const auto* bytes = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = write(slot.fd, bytes + done, size - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return DosErrorCode(errno, true);
    if (put == 0) return DosDiskFull;
    done += static_cast<std::size_t>(put);
  }
  return 0;
}

// Flushes and closes a created file and puts it in place of its target, then
// releases the slot; on a failure the temporary file is removed instead and
// the old file stays as it was. 0 or the DOS error code.
int FinishCreated(OpenFileSlot& slot) {
  const TemporaryFile& temporary = temporaryFiles[IndexOf(slot)];
  int failure = 0;
  if (fsync(slot.fd) != 0 && errno != EINVAL && errno != EROFS) failure = errno;
  if (close(slot.fd) != 0 && failure == 0) failure = errno;
  slot.fd = -1;
  if (failure == 0 && rename(temporary.name, slot.targetPath.c_str()) != 0) failure = errno;
  if (failure != 0) unlink(temporary.name);
  Release(slot);
  return failure == 0 ? 0 : DosErrorCode(failure, true);
}

}  // namespace

FileHandle CreateFile(std::string_view dosName) {
  FileHandle handle = 0;
  if (const int code = Create(dosName, handle)) EndWithDosFileError("Create : ", dosName, code);
  return handle;
}

FileHandle OpenFile(std::string_view dosName) {
  FileHandle handle = 0;
  if (const int code = Open(dosName, handle)) EndWithDosFileError("Open : ", dosName, code);
  return handle;
}

void ReadBlock(FileHandle handle, void* buffer, std::size_t size) {
  constexpr std::string_view operation = "RdBin : ";
  OpenFileSlot* slot = SlotOf(handle);
  if (slot == nullptr) EndWithDosFileError(operation, "", DosInvalidHandle);
  if (slot->writing) EndWithDosFileError(operation, slot->dosName, DosAccessDenied);
  if (const int code = Read(*slot, buffer, size)) EndWithDosFileError(operation, slot->dosName, code);
}

void WriteBlock(FileHandle handle, const void* buffer, std::size_t size) {
  constexpr std::string_view operation = "WrBin : ";
  OpenFileSlot* slot = SlotOf(handle);
  if (slot == nullptr) EndWithDosFileError(operation, "", DosInvalidHandle);
  if (!slot->writing) EndWithDosFileError(operation, slot->dosName, DosAccessDenied);
  if (const int code = Write(*slot, buffer, size)) EndWithDosFileError(operation, slot->dosName, code);
}

// A created file replaces its target only here, after all its bytes are
// written and flushed; on any failure the old file stays as it was.
void CloseFile(FileHandle handle) {
  constexpr std::string_view operation = "Close : ";
  OpenFileSlot* slot = SlotOf(handle);
  if (slot == nullptr) EndWithDosFileError(operation, "", DosInvalidHandle);
  if (!slot->writing) {
    close(slot->fd);
    Release(*slot);
    return;
  }
  const std::string dosName = slot->dosName;
  if (const int code = FinishCreated(*slot)) EndWithDosFileError(operation, dosName, code);
}

std::optional<std::string> SaveFile(std::string_view dosName, std::initializer_list<FileBlock> blocks) {
  FileHandle handle = 0;
  if (const int code = Create(dosName, handle)) return DosFileMessage("Create : ", dosName, code);
  OpenFileSlot& slot = *SlotOf(handle);
  for (const FileBlock& block : blocks) {
    if (const int code = Write(slot, block.data, block.size)) {
      Discard(slot);
      return DosFileMessage("WrBin : ", dosName, code);
    }
  }
  if (const int code = FinishCreated(slot)) return DosFileMessage("Close : ", dosName, code);
  return std::nullopt;
}

std::optional<std::string> LoadFile(std::string_view dosName, std::initializer_list<FileBuffer> buffers) {
  FileHandle handle = 0;
  if (const int code = Open(dosName, handle)) return DosFileMessage("Open : ", dosName, code);
  OpenFileSlot& slot = *SlotOf(handle);
  for (const FileBuffer& buffer : buffers) {
    if (const int code = Read(slot, buffer.data, buffer.size)) {
      Discard(slot);
      return DosFileMessage("RdBin : ", dosName, code);
    }
  }
  Discard(slot);
  return std::nullopt;
}

bool FileExists(std::string_view dosName) {
  const HostName name = ResolveDosName(dosName);
  return name.error == 0 && name.exists && !name.isDirectory;
}

bool RegularFileExists(std::string_view dosName) {
  const HostName name = ResolveDosName(dosName);
  return name.error == 0 && name.isRegular;
}

void AbandonOpenFiles() {
  for (auto& slot : openFiles) {
    if (slot.fd >= 0) Discard(slot);
  }
}

void RemoveTemporaryFiles() {
  for (const TemporaryFile& temporary : temporaryFiles) {
    if (temporary.pending) unlink(temporary.name);
  }
}

}  // namespace chess::platform
