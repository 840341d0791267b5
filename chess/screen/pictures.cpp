#include "screen/pictures.h"

#include "board/position.h"
#include "platform/display.h"
#include "platform/dos/datafiles.h"
#include "platform/image_stores.h"
#include "screen/layout.h"
#include "screen/text.h"

namespace chess {

namespace {

// Reads a whole picture file, from drive A: or else from the program's data
// folder; every failure ends the program in the file layer.
void ReadPictureFile(std::string_view name, uint8_t* buffer, std::size_t size) {
  platform::ReadDataFile(name, buffer, size);
}

const uint8_t* PieceImage(int index) { return pieceImages.data() + PieceImageSize * index; }

}  // namespace

void LoadScreenData() {
  ReadPictureFile("pset.dat", pieceImages.data(), pieceImages.size());
  ReadPictureFile("logo.dat", titlePicture.data(), titlePicture.size());
  platform::RegisterPieceImages(pieceImages, PieceImageSize);
  platform::RegisterTitlePicture(titlePicture);
  platform::SetVideoMode();
}

void ShowVersion(std::string_view version) {
  platform::PutImage(400, 5, titlePicture.data(), false);
  GotoCell(59, 5);
  WriteText("Version ");
  WriteText(version);
}

// Dark squares take the image as stored, light squares inverted; the pair
// member follows from the piece colour (an empty square counts as not black).
void DrawSquare(int16_t square) {
  if (!IsPlayingSquare(square)) return;
  const int row = square / 10;
  const int column = square % 10;
  const int x = BoardOriginX + 48 * (column - 1);
  const int y = BoardOriginY + 36 * (9 - row);
  const SquareContent content = board[square];
  const int kind = content.kind <= King ? static_cast<int>(content.kind) : 0;
  const bool black = content.colour == Black;
  if ((row + column) % 2 == 1) {
    platform::PutImage(x, y, PieceImage(black ? 2 * kind : 2 * kind + 1), false);
  } else {
    platform::PutImage(x, y, PieceImage(black ? 2 * kind + 1 : 2 * kind), true);
  }
}

void DrawBoard() {
  platform::DrawRectangle(BoardOriginX - 1, BoardOriginY - 1, BoardOriginX + 384, BoardOriginY + 288, 15);
  for (int row = 9; row >= 2; --row) {
    for (int column = 1; column <= 8; ++column) DrawSquare(static_cast<int16_t>(10 * row + column));
  }
}

}  // namespace chess
