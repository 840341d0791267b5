// Builds the picture files of chess from the text sources:
//   makepictures <source folder> <output folder>
// writes <output>/pset.dat (14 piece images) and <output>/logo.dat.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "imageformat.h"
#include "sources.h"

namespace {

// 4 header bytes plus 4 planes of 36 rows with 7 bytes each: 4 + 1008.
constexpr std::size_t PieceImageSize = 1012;
// 4 header bytes plus 4 planes of 89 rows with 30 bytes each: 4 + 10680.
constexpr std::size_t LogoSize = 10684;

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Tested after close, which flushes the buffer, so a failed open, write or flush all show up
  // here.
  if (!out) throw std::runtime_error(path + ": cannot write");
}

void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& image, std::size_t size) {
  // Equal sizes give the file a fixed layout: image n starts at n * 1012 in the piece set.
  if (image.size() != size) throw std::runtime_error("encoded image has the wrong size");
  to.insert(to.end(), image.begin(), image.end());
}

// Images 0 and 1 are the empty square; then the pair 2k, 2k+1 per kind k.
std::vector<uint8_t> PieceSet(const pictures::PieceSource& source) {
  // A grid of dots has no shape to outline, so painting it yields the plain background of each
  // colour set.
  const pictures::PieceGrid empty(pictures::PieceHeight, std::string(pictures::PieceWidth, '.'));
  std::vector<uint8_t> set;
  for (int kind = 0; kind <= pictures::PieceKinds; ++kind) {
    const pictures::PieceGrid& grid = kind == 0 ? empty : source.grids[kind - 1];
    // The 48 pixels fill 6 bytes; the seventh byte of each row is zero in every plane.
    Append(set, pictures::EncodeImage(pictures::PaintPiece(grid, source.even), 7, 0x00), PieceImageSize);
    Append(set, pictures::EncodeImage(pictures::PaintPiece(grid, source.odd), 7, 0x00), PieceImageSize);
  }
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: makepictures <source folder> <output folder>\n");
    return 2;
  }
  const std::string sources = argv[1];
  const std::string output = argv[2];
  try {
    // The source is read and encoded before WriteFile opens the output, so an error in pieces.txt
    // leaves an existing pset.dat as it was. An error in the logo comes after pset.dat has been
    // written.
    WriteFile(output + "/pset.dat", PieceSet(pictures::ReadPieceSource(sources + "/pieces.txt")));
    std::vector<uint8_t> logo;
    // 240 pixels fill all 30 bytes of a row, hence the full mask for the last byte.
    Append(logo, pictures::EncodeImage(pictures::ReadLogoSource(sources + "/logo.txt"), 30, 0xFF), LogoSize);
    WriteFile(output + "/logo.dat", logo);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "makepictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
