/*
 * Reads the text sources of the pictures and paints piece grids into colour pixels. Both readers
 * take their lines from ContentLines and check them strictly, throwing a runtime_error that names
 * the file and, where one line is to blame, its number. Pieces stay character grids after reading,
 * so that PaintPiece can render the same grid with different colours; the logo is turned into
 * colour values at once. PaintPiece relies on the full grid size that ReadPieceSource enforces.
 */
#include "sources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pictures {

namespace {

// The position of a name is the index into both the grids and the seen flags, so this order also
// decides the order of the images in the piece set.
constexpr std::array<const char*, PieceKinds> KindNames = {"pawn", "knight", "bishop",
                                                           "rook", "queen",  "king"};

[[noreturn]] void Fail(const std::string& path, int line, const std::string& what) {
  throw std::runtime_error(path + ":" + std::to_string(line) + ": " + what);
}

// The lines of a file without comments (';') and without blank lines, each
// with its line number.
std::vector<std::pair<int, std::string>> ContentLines(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot open");
  std::vector<std::pair<int, std::string>> lines;
  std::string text;
  // Skipped lines are counted too, so the numbers in messages match the file as an editor shows
  // it.
  for (int number = 1; std::getline(in, text); ++number) {
    // With CRLF line ends the leftover '\r' would make each pixel row one character too long.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A ';' starts a comment only in the first column, and a line of blanks still counts as
    // content.
    if (text.empty() || text[0] == ';') continue;
    lines.emplace_back(number, text);
  }
  return lines;
}

uint8_t ColourValue(const std::string& path, int line, int value) {
  if (value < 0 || value > 15) Fail(path, line, "colour out of range 0..15");
  return static_cast<uint8_t>(value);
}

}  // namespace

PieceSource ReadPieceSource(const std::string& path) {
  PieceSource source;
  std::array<bool, PieceKinds> seen{};
  // The grid being filled, null until the first piece line; gridLine remembers where that piece
  // began, for messages about missing rows.
  PieceGrid* grid = nullptr;
  int gridLine = 0;
  for (const auto& [number, text] : ContentLines(path)) {
    std::istringstream words(text);
    std::string word;
    words >> word;
    if (word == "colours") {
      std::string member;
      // Numbers missing at the end of the line leave their -1 in place, which ColourValue then
      // rejects.
      int background = -1, piece = -1, line = -1, outline = -1;
      words >> member >> background >> piece >> line >> outline;
      const PairColours colours = {ColourValue(path, number, background), ColourValue(path, number, piece),
                                   ColourValue(path, number, line), ColourValue(path, number, outline)};
      if (member == "even") {
        source.even = colours;
      } else if (member == "odd") {
        source.odd = colours;
      } else {
        Fail(path, number, "colours wants even or odd");
      }
      continue;
    }
    if (word == "piece") {
      // A piece has no end mark, so whether it is complete shows only when the next one starts.
      // The error points to the line where the short piece began.
      if (grid != nullptr && static_cast<int>(grid->size()) != PieceHeight)
        Fail(path, gridLine, "piece needs 36 rows");
      std::string name;
      words >> name;
      int kind = 0;
      while (kind < PieceKinds && name != KindNames[kind]) ++kind;
      if (kind == PieceKinds) Fail(path, number, "unknown piece " + name);
      if (seen[kind]) Fail(path, number, "piece " + name + " given twice");
      seen[kind] = true;
      grid = &source.grids[kind];
      gridLine = number;
      continue;
    }
    if (grid == nullptr) Fail(path, number, "pixel row before any piece line");
    if (static_cast<int>(text.size()) != PieceWidth) Fail(path, number, "piece rows have 48 characters");
    if (text.find_first_not_of(".#+") != std::string::npos) Fail(path, number, "piece rows use . # +");
    // Tested before the row is added, so a grid never grows past PieceHeight.
    if (static_cast<int>(grid->size()) == PieceHeight) Fail(path, number, "piece has more than 36 rows");
    grid->push_back(text);
  }
  // The last piece has no successor to trigger the check above.
  if (grid != nullptr && static_cast<int>(grid->size()) != PieceHeight)
    Fail(path, gridLine, "piece needs 36 rows");
  for (int kind = 0; kind < PieceKinds; ++kind) {
    if (!seen[kind]) throw std::runtime_error(path + ": piece " + KindNames[kind] + " missing");
  }
  return source;
}

Pixels ReadLogoSource(const std::string& path) {
  Pixels logo{LogoWidth, LogoHeight, {}};
  for (const auto& [number, text] : ContentLines(path)) {
    if (static_cast<int>(text.size()) != LogoWidth) Fail(path, number, "logo rows have 240 characters");
    // Each accepted row adds exactly 240 values, so the size reaches 240 * 89 = 21360 precisely
    // when the picture is full, and a further row is refused.
    if (logo.colour.size() == static_cast<std::size_t>(LogoWidth * LogoHeight))
      Fail(path, number, "more than 89 rows");
    for (const char c : text) {
      if (c == '.') {
        logo.colour.push_back(0);
      } else if (c >= '0' && c <= '9') {
        logo.colour.push_back(static_cast<uint8_t>(c - '0'));
      } else if (c >= 'A' && c <= 'F') {
        logo.colour.push_back(static_cast<uint8_t>(c - 'A' + 10));
      } else {
        Fail(path, number, "logo pixels are . or 0-9 A-F");
      }
    }
  }
  if (logo.colour.size() != static_cast<std::size_t>(LogoWidth * LogoHeight)) {
    throw std::runtime_error(path + ": logo needs 89 rows");
  }
  return logo;
}

Pixels PaintPiece(const PieceGrid& grid, const PairColours& colours) {
  // Starting from the background, the loops need to change only the shape and the pixels touching
  // it.
  Pixels pixels{PieceWidth, PieceHeight, std::vector<uint8_t>(PieceWidth * PieceHeight, colours.background)};
  // The bounds test comes first, so pixels at the edge can ask about neighbours outside the grid.
  // Both '#' and '+' count as inside.
  auto inside = [&](int x, int y) {
    return x >= 0 && x < PieceWidth && y >= 0 && y < PieceHeight && grid[y][x] != '.';
  };
  for (int y = 0; y < PieceHeight; ++y) {
    for (int x = 0; x < PieceWidth; ++x) {
      uint8_t& pixel = pixels.colour[static_cast<std::size_t>(y * PieceWidth + x)];
      if (grid[y][x] == '#') {
        pixel = colours.piece;
      } else if (grid[y][x] == '+') {
        pixel = colours.line;
      } else {
        // A dot becomes outline when one of its eight neighbours is inside; a lone '#' thus gets a
        // ring of eight pixels. The test reads the grid, not the painted pixels, so the outline
        // stays one pixel wide.
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (inside(x + dx, y + dy)) pixel = colours.outline;
          }
        }
      }
    }
  }
  return pixels;
}

}  // namespace pictures
