/*
 * Gives every fuzz input the same private folder to work in and checks afterwards what was left
 * there. EnterScratchDrive fills the two static paths that the other drive functions build on, so
 * it has to run before them. The drive is a subfolder "a" of its own parent, which lets
 * CheckDriveFiles notice a file written one level too high.
 */
#include "scratch_drive.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace chess::fuzz {

namespace {

namespace fs = std::filesystem;

fs::path driveParent;
fs::path drive;

void RemoveDrive() {
  std::error_code ignored;
  if (!driveParent.empty()) fs::remove_all(driveParent, ignored);
}

bool IsPictureFile(const fs::path& name) { return name == "pset.dat" || name == "logo.dat"; }

// Memory-backed when the host has it: the harnesses write and read files in
// every input, and a disk file system spent most of the time in truncation.
fs::path ScratchParent() {
  std::error_code error;
  const fs::path shared = "/dev/shm";
  if (fs::is_directory(shared, error) && access(shared.c_str(), W_OK) == 0) return shared;
  return fs::temp_directory_path();
}

}  // namespace

fs::path ProgramFolder() {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::current_path() : self.parent_path();
}

void EnterScratchDrive() {
  if (drive.empty()) {
    // Taken before the directory change below, because ProgramFolder falls back to the current
    // directory.
    const fs::path pictures = ProgramFolder();
    std::string pattern = (ScratchParent() / "chess-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    driveParent = pattern;
    drive = driveParent / "a";
    fs::create_directory(drive);
    for (const char* name : {"pset.dat", "logo.dat"}) {
      std::error_code error;
      fs::copy_file(pictures / name, drive / name, error);
    }
    // Registered after both static paths were constructed, so it runs before they are destroyed.
    std::atexit(RemoveDrive);
  }
  // Repeated on every call, not just the first.
  fs::current_path(drive);
}

void ClearDrive() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(drive, error)) {
    if (!IsPictureFile(entry.path().filename())) fs::remove_all(entry.path(), error);
  }
}

void WriteDriveFile(const std::string& name, std::string_view bytes) {
  std::ofstream out(drive / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string CheckDriveFiles() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(driveParent, error)) {
    if (entry.path() != drive) return "a file beside the drive: " + entry.path().filename().string();
  }
  for (const auto& entry : fs::directory_iterator(drive, error)) {
    const fs::path name = entry.path().filename();
    if (IsPictureFile(name)) continue;
    const std::string extension = name.extension().string();
    std::uintmax_t expected = 0;
    if (extension == ".pos") expected = 241;
    if (extension == ".gam") expected = 2655;
    if (extension == ".asc") expected = 80;
    // 0 marks an extension without a fixed size; the comparison is case-sensitive.
    if (expected == 0) continue;
    // A folder named "x.pos" fails too, as does a file whose size cannot be read.
    if (!entry.is_regular_file() || entry.file_size(error) != expected) {
      return "file of the wrong size: " + name.string();
    }
  }
  return {};
}

}  // namespace chess::fuzz
