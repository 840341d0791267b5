#include "tables.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "squares.h"

namespace endgamebase {
namespace {

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The file in TableFolder, or else in the first spare folder that has it.
std::string TablePath(const std::string& name) {
  const std::string path = TableFolder.empty() ? name : TableFolder + "/" + name;
  if (IsRegularFile(path)) return path;
  for (const std::string& folder : SpareTableFolders) {
    const std::string spare = folder + "/" + name;
    if (IsRegularFile(spare)) return spare;
  }
  return path;
}

std::ifstream OpenTableFile(const std::string& name) {
  const std::string path = TablePath(name);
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
  if (file.gcount() != kBlockSize) {
    const long long size = static_cast<long long>(record) * kBlockSize + file.gcount();
    throw TableFileError("endgamebase: table file " + name + " is too short (" + std::to_string(size) +
                         " bytes instead of " + std::to_string(kBlockSize * kBlockCount) + ")");
  }
}

void AllocateTable(Table& table) {
  for (auto& block : table) {
    if (!block) block = std::make_unique<Block>();
  }
}

}  // namespace

int8_t LookupValue(const Table& table, uint8_t wk, uint8_t wp, uint8_t bk) {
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
  std::ifstream white = OpenTableFile(whiteFile);
  std::ifstream black = OpenTableFile(blackFile);
  for (int k = 0; k < kBlockCount; ++k) {
    ReadRecord(white, whiteFile, k, *whiteTable[k]);
    ReadRecord(black, blackFile, k, *blackTable[k]);
  }
}

}  // namespace endgamebase
