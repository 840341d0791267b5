/*
 * Finds the folder of the table files, reads them block by block and looks up positions in them.
 * AllocateTables must run before LoadTablePair or LookupValue, since both dereference the blocks
 * unchecked. Each load chooses the folder anew and reports a missing, unreadable or short file as
 * TableFileError.
 */
#include "tables.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "endgamebase_build.h"
#include "squares.h"

namespace endgamebase {
namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  // With the error code a path that cannot be examined counts as no file instead of throwing.
  return std::filesystem::is_regular_file(path, error);
}

std::string PathIn(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

bool HoldsAnyTable(const std::string& folder) {
  for (const char* name : build::TableFiles) {
    if (IsRegularFile(PathIn(folder, name))) return true;
  }
  return false;
}

// The first folder that holds any of the eight tables, which must then hold
// all of them: a stray table beside an installed set would mix two sets.
// TableFolder when none holds any.
std::string FolderOfTables() {
  std::vector<std::string> folders = {TableFolder};
  folders.insert(folders.end(), SpareTableFolders.begin(), SpareTableFolders.end());
  for (const std::string& folder : folders) {
    if (!HoldsAnyTable(folder)) continue;
    for (const char* name : build::TableFiles) {
      if (!IsRegularFile(PathIn(folder, name))) {
        throw TableFileError("endgamebase: table file " + std::string(name) + " is missing from " +
                             (folder.empty() ? std::string(".") : folder) +
                             ", which holds other tables; all eight must be in one folder");
      }
    }
    return folder;
  }
  // The caller's attempt to open a file there then fails with a message that names it.
  return TableFolder;
}

std::ifstream OpenTableFile(const std::string& folder, const std::string& name) {
  const std::string path = PathIn(folder, name);
  // Cleared so that an older error is not reported as the reason; the stream need not set errno
  // itself.
  errno = 0;
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    const std::string reason = errno != 0 ? std::strerror(errno) : "cannot be opened";
    throw TableFileError("endgamebase: table file " + name + " cannot be read: " + reason);
  }
  return file;
}

void ReadRecord(std::ifstream& file, const std::string& name, int record, Block& block) {
  file.read(reinterpret_cast<char*>(block.data()), kBlockSize);
  // A file of 100000 bytes fails at record 48: 48 x 2048 = 98304 bytes came before, and 1696 are
  // left. Bytes beyond the 64 records are not looked at.
  if (file.gcount() != kBlockSize) {
    const long long size = static_cast<long long>(record) * kBlockSize + file.gcount();
    throw TableFileError("endgamebase: table file " + name + " is too short (" + std::to_string(size) +
                         " bytes instead of " + std::to_string(kBlockSize * kBlockCount) + ")");
  }
}

void AllocateTable(Table& table) {
  for (auto& block : table) {
    // The new block starts with zeros.
    if (!block) block = std::make_unique<Block>();
  }
}

}  // namespace

int8_t LookupValue(const Table& table, uint8_t wk, uint8_t wp, uint8_t bk) {
  // Only files a-d are stored, so WP is at most 31 and the index at most 64 x 31 + 63 = 2047. All
  // three squares are mirrored together to keep the position equivalent: WP 36 (e5) with BK 60
  // (h5) becomes 28 (d5) with 4 (a5), index 1796.
  if (wp >= 32) {
    wk = MirrorFiles(wk);
    wp = MirrorFiles(wp);
    bk = MirrorFiles(bk);
  }
  return (*table[wk])[64 * wp + bk];
}

void AllocateTables() {
  AllocateTable(MateTableWhite);
  AllocateTable(MateTableBlack);
  AllocateTable(PromotionTableWhite);
  AllocateTable(PromotionTableBlack);
}

void LoadTablePair(const std::string& whiteFile, const std::string& blackFile, Table& whiteTable,
                   Table& blackTable) {
  // Chosen once for both files, so that a pair never comes from two folders.
  const std::string folder = FolderOfTables();
  std::ifstream white = OpenTableFile(folder, whiteFile);
  std::ifstream black = OpenTableFile(folder, blackFile);
  for (int k = 0; k < kBlockCount; ++k) {
    ReadRecord(white, whiteFile, k, *whiteTable[k]);
    ReadRecord(black, blackFile, k, *blackTable[k]);
  }
}

}  // namespace endgamebase
