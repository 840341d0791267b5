// Picture files and board drawing.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace chess {

constexpr int PieceImageSize = 1012;
constexpr int PieceImageCount = 14;
constexpr int LogoSize = 10684;

// The image store (image i at byte PieceImageSize * i) and the title picture,
// filled once by LoadScreenData.
inline std::array<uint8_t, PieceImageCount * PieceImageSize> pieceImages{};
inline std::array<uint8_t, LogoSize> titlePicture{};

// Reads "pset.dat" and "logo.dat", then switches to graphics.
void LoadScreenData();
// Title picture at (400, 5) and "Version " + version at column 59, row 5.
void ShowVersion(std::string_view version);
// Draws one playing square with what stands on it.
void DrawSquare(int16_t square);
// Frame and all 64 squares.
void DrawBoard();

}  // namespace chess
