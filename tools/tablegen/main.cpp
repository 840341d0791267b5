// Generates the eight endgame table files by retrograde analysis, checks the known figures
// of the three endings and writes the files into the folder given as the only argument.
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <string>

#include "endings.h"
#include "statistics.h"
#include "tablegen_build.h"

namespace tablegen {
namespace {

// Writes the entries with the white piece on files a-d: block WK, byte 64 x WP + BK.
bool WriteTable(const std::string& path, const FullTable& table) {
  std::string bytes;
  bytes.reserve(64 * 2048);
  for (int wk = 0; wk < 64; ++wk) {
    for (int wp = 0; wp < 32; ++wp) {
      for (int bk = 0; bk < 64; ++bk) bytes.push_back(static_cast<char>(table[PositionIndex(wk, wp, bk)]));
    }
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::fprintf(stderr, "tablegen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

int Run(const std::string& folder) {
  const auto start = std::chrono::steady_clock::now();
  const TablePair queen = MakePieceMateTables(Piece::Queen);
  const TablePair rook = MakePieceMateTables(Piece::Rook);
  const TablePair pawn = MakePawnMateTables(queen, rook);
  const TablePair promotion = MakePromotionTables(pawn);
  const auto solved = std::chrono::steady_clock::now();

  // In the order of the build's list of table files.
  const std::array<const FullTable*, build::TableFileCount> outputs = {
      &pawn.white,  &pawn.black,  &promotion.white, &promotion.black,
      &queen.white, &queen.black, &rook.white,      &rook.black};
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (!WriteTable(folder + "/" + build::TableFiles[i], *outputs[i])) return 1;
  }
  const auto written = std::chrono::steady_clock::now();

  const bool figuresOk = ReportFigures(queen, rook, pawn, promotion);
  const auto ms = [](auto from, auto to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
  };
  std::printf("tablegen: analysis %.1f ms, writing %.1f ms, all eight files %.1f ms\n", ms(start, solved),
              ms(solved, written), ms(start, written));
  if (!figuresOk) {
    std::fprintf(stderr, "tablegen: the tables do not match the known figures\n");
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace tablegen

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tablegen <output folder>\n");
    return 2;
  }
  return tablegen::Run(argv[1]);
}
