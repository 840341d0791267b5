// The editable picture sources: text files of pixel art.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "imageformat.h"

namespace pictures {

constexpr int PieceWidth = 48;
constexpr int PieceHeight = 36;
constexpr int PieceKinds = 6;  // pawn, knight, bishop, rook, queen, king
constexpr int LogoWidth = 240;
constexpr int LogoHeight = 89;

// Colours of one member of an image pair.
struct PairColours {
  uint8_t background = 0;
  uint8_t piece = 0;
  uint8_t line = 0;
  uint8_t outline = 0;
};

// '.' background, '#' piece, '+' line inside the piece; rows of PieceWidth.
using PieceGrid = std::vector<std::string>;

struct PieceSource {
  PairColours even;  // image 2k
  PairColours odd;   // image 2k+1
  std::array<PieceGrid, PieceKinds> grids;
};

// Both throw std::runtime_error naming the file and line of a fault.
PieceSource ReadPieceSource(const std::string& path);
Pixels ReadLogoSource(const std::string& path);

// Paints a grid in the colours of one pair member; background pixels next to
// the piece (in any of the eight directions) take the outline colour.
Pixels PaintPiece(const PieceGrid& grid, const PairColours& colours);

}  // namespace pictures
