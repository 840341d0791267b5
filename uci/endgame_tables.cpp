/*
 * Loads the endgame tables into one block of memory and answers lookups from it by index
 * arithmetic. LoadTables settles on a folder, reads its files back to back in TableFiles order and
 * replaces the block only once all are complete. Value then picks the file by ending and side to
 * move, and the byte by the three squares. The block is shared and has no lock, so loading or
 * resetting must not overlap a lookup.
 */
#include "endgame_tables.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/datafiles.h"

namespace chess::uci::tables {

namespace {

// All eight files, in the order of TableFiles; empty until loaded.
std::vector<int8_t> bytes;

using platform::IsRegularFile;

std::string PathOf(const std::string& folder, const char* file) {
  // An empty folder means the current directory; a leading slash would make the path start at the
  // root.
  return folder.empty() ? std::string(file) : folder + "/" + file;
}

// Reads the first TableBytes bytes of a regular file into out.
bool ReadTable(const std::string& path, int8_t* out) {
  if (!IsRegularFile(path)) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < TableBytes) {
    const ssize_t got = read(fd, out + done, TableBytes - done);
    if (got < 0 && errno == EINTR) continue;
    // Zero is end of file, so a short file leaves done below TableBytes.
    if (got <= 0) break;
    done += std::size_t(got);
  }
  close(fd);
  return done == TableBytes;
}

// The file of an ending's table for one side to move.
std::size_t FileIndex(Ending ending, bool strongToMove) {
  const std::size_t first = ending == PawnEnding    ? build::PawnMateWhite
                            : ending == QueenEnding ? build::QueenMateWhite
                                                    : build::RookMateWhite;
  // Relies on each lone-side table directly following its strong-side table in TableFiles.
  return first + (strongToMove ? 0 : 1);
}

// Swaps files a-h and keeps the rank: 35 (e4) becomes 8 x 3 + 3 = 27 (d4).
constexpr uint8_t MirrorFiles(uint8_t square) { return uint8_t(8 * (7 - square / 8) + square % 8); }

}  // namespace

std::vector<std::string> TableFolders() {
  std::vector<std::string> folders = {TableFolder};
  for (std::string& folder : platform::DataFolders()) folders.push_back(std::move(folder));
  return folders;
}

bool LoadTables(std::string& error) {
  for (const std::string& folder : TableFolders()) {
    bool any = false;
    for (const char* file : TableFiles) any = any || IsRegularFile(PathOf(folder, file));
    if (!any) continue;
    // Filled apart from bytes, so a failed read leaves the earlier state untouched.
    std::vector<int8_t> read(TableFiles.size() * TableBytes);
    for (std::size_t i = 0; i < TableFiles.size(); ++i) {
      const std::string path = PathOf(folder, TableFiles[i]);
      if (!ReadTable(path, read.data() + i * TableBytes)) {
        error = path + " is missing, unreadable or shorter than " + std::to_string(TableBytes) + " bytes";
        return false;
      }
    }
    bytes = std::move(read);
    return true;
  }
  error = std::string("no ") + TableFiles[0] + " in the current folder or beside the program";
  return false;
}

bool TablesLoaded() { return !bytes.empty(); }

void ResetTables() { bytes.clear(); }

int8_t Value(Ending ending, bool strongToMove, Placement placement) {
  if (bytes.empty()) return -1;
  if (placement.piece >= 32) {
    placement = {MirrorFiles(placement.strongKing), MirrorFiles(placement.piece),
                 MirrorFiles(placement.loneKing)};
  }
  const std::size_t offset = 2048 * std::size_t(placement.strongKing) + 64 * std::size_t(placement.piece) +
                             std::size_t(placement.loneKing);
  return bytes[FileIndex(ending, strongToMove) * TableBytes + offset];
}

}  // namespace chess::uci::tables
