#include "tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace endgamebase {
namespace {

namespace fs = std::filesystem;

// A scratch folder of its own for each test.
fs::path ScratchFolder(const std::string& name) {
  const fs::path folder = fs::path(ENDGAME_SCRATCH_FOLDER) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Writes `size` bytes; byte i of record k is (k + 3 i) mod 128.
void WritePatternFile(const fs::path& path, int size) {
  std::ofstream file(path, std::ios::binary);
  for (int offset = 0; offset < size; ++offset) {
    file.put(static_cast<char>((offset / kBlockSize + 3 * (offset % kBlockSize)) % 128));
  }
}

class TablesTest : public ::testing::Test {
 protected:
  void SetUp() override { AllocateTables(); }
  void TearDown() override { TableFolder.clear(); }
};

TEST_F(TablesTest, LookupMirrorsFilesEToHAndIndexesBlockAndByte) {
  struct Case {
    uint8_t wk, wp, bk;  // as entered
    int block, byte;     // where the value is stored
  };
  const Case cases[] = {
      {32, 33, 39, 24, 64 * 25 + 31},  // e1 e2 e8 read as d1 d2 d8: file offset 50,783
      {0, 9, 63, 0, 639},              // a1 b2 h8: no mirroring
      {0, 36, 63, 56, 64 * 28 + 7},    // rook e5 with kings a1 and h8: rook d5, kings h1 and a8
      {56, 31, 0, 56, 64 * 31 + 0},    // piece on d8 stays on file d
  };
  for (const Case& c : cases) {
    for (auto& block : MateTableWhite) block->fill(0);
    (*MateTableWhite[c.block])[c.byte] = 42;
    EXPECT_EQ(LookupValue(MateTableWhite, c.wk, c.wp, c.bk), 42)
        << int{c.wk} << " " << int{c.wp} << " " << int{c.bk};
  }
  EXPECT_EQ(24 * kBlockSize + 64 * 25 + 31, 50783);
}

TEST_F(TablesTest, LoadTablePairFillsBlockKFromRecordK) {
  const fs::path folder = ScratchFolder("load");
  WritePatternFile(folder / "w.dat", kBlockSize * kBlockCount);
  WritePatternFile(folder / "s.dat", kBlockSize * kBlockCount + 100);  // extra bytes are not read
  TableFolder = folder.string();
  LoadTablePair("w.dat", "s.dat", MateTableWhite, MateTableBlack);
  for (int k : {0, 1, 24, 63}) {
    for (int i : {0, 1, 639, 1631, 2047}) {
      EXPECT_EQ((*MateTableWhite[k])[i], (k + 3 * i) % 128);
      EXPECT_EQ((*MateTableBlack[k])[i], (k + 3 * i) % 128);
    }
  }
}

TEST_F(TablesTest, LoadTablePairNamesAMissingOrShortFile) {
  const fs::path folder = ScratchFolder("broken");
  WritePatternFile(folder / "full.dat", kBlockSize * kBlockCount);
  WritePatternFile(folder / "short.dat", kBlockSize * kBlockCount - 1);
  WritePatternFile(folder / "empty.dat", 0);
  fs::create_directory(folder / "folder.dat");
  TableFolder = folder.string();
  struct Case {
    const char* white;
    const char* black;
    const char* named;
  };
  const Case cases[] = {
      {"missing.dat", "full.dat", "missing.dat"}, {"full.dat", "missing.dat", "missing.dat"},
      {"full.dat", "short.dat", "short.dat"},     {"empty.dat", "full.dat", "empty.dat"},
      {"folder.dat", "full.dat", "folder.dat"},
  };
  for (const Case& c : cases) {
    try {
      LoadTablePair(c.white, c.black, MateTableWhite, MateTableBlack);
      ADD_FAILURE() << c.white << " " << c.black << " loaded";
    } catch (const TableFileError& error) {
      EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
    }
  }
}

TEST_F(TablesTest, GeneratedFileHoldsTheValueAtTheIndexedOffset) {
  TableFolder = ENDGAME_TABLE_FOLDER;
  LoadTablePair("kbk_m_w.dat", "kbk_m_s.dat", MateTableWhite, MateTableBlack);
  std::ifstream file(fs::path(ENDGAME_TABLE_FOLDER) / "kbk_m_w.dat", std::ios::binary);
  file.seekg(50783);
  const auto stored = static_cast<int8_t>(file.get());
  EXPECT_EQ(LookupValue(MateTableWhite, 32, 33, 39), stored);
  EXPECT_EQ(LookupValue(MateTableWhite, 24, 25, 31), stored);
  EXPECT_GT(stored, 0);  // the pawn on e2 wins
}

}  // namespace
}  // namespace endgamebase
