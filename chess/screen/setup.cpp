#include "screen/setup.h"

#include <array>
#include <string_view>

#include "board/attack.h"
#include "board/notation.h"
#include "board/position.h"
#include "control/record.h"
#include "screen/checkposition.h"
#include "screen/diagram.h"
#include "screen/layout.h"
#include "screen/message.h"
#include "screen/pictures.h"
#include "screen/text.h"

namespace chess {

namespace {

constexpr int LineCapacity = 4;
constexpr std::string_view colourLetters = "ws";
constexpr std::string_view kindLetters = "bsltdk";  // kinds 1 to 6

// Carries out a square command (colour, piece, file, rank), if line is one:
// "-" as colour or piece empties the square.
void ApplySquareCommand(const std::array<char, LineCapacity>& line) {
  const char colour = line[0];
  const char kind = line[1];
  const char file = line[2];
  const char rank = line[3];
  if (colour != '-' && colourLetters.find(colour) == std::string_view::npos) return;
  if (kind != '-' && kindLetters.find(kind) == std::string_view::npos) return;
  if (!IsSquareName(file, rank)) return;
  const int16_t square = SquareFromText(file, rank);
  if (colour == '-' || kind == '-') {
    board[square] = emptySquare;
  } else {
    board[square] = {static_cast<uint8_t>(kindLetters.find(kind) + 1),
                     static_cast<uint8_t>(colourLetters.find(colour))};
  }
  DrawSquare(square);
}

// Asks until the first character of the answer is "w" or "s"; the record is
// reset to an empty one starting with that side.
void AskSideToMove() {
  for (;;) {
    GotoCell(2, PanelRow + 1);
    WriteText("Seite am Zug (w/s): ");
    std::array<char, LineCapacity> answer{};
    ReadLine(answer.data(), LineCapacity);
    if (answer[0] == 'w') {
      sideToMove = White;
      sideNotToMove = Black;
      RecordPos = RecordEnd = RecordStart = 0;
      return;
    }
    if (answer[0] == 's') {
      sideToMove = Black;
      sideNotToMove = White;
      material = static_cast<int16_t>(-material);
      GameRecord[0].move.from = 0;
      RecordPos = RecordEnd = RecordStart = 1;
      return;
    }
  }
}

}  // namespace

void ShowSetUpTitle() {
  GotoCell(2, PanelRow);
  SetTextColour(10);
  WriteText("STELLUNG AUFBAUEN");
  SetTextColour(15);
  ClearToLineEnd();
  ClearRows(PanelRow + 1, 3);
}

// Edits the board until "e" finds a legal piece set and a side to move that
// cannot capture the other king. There is no cancel.
void SetUpPosition() {
  ShowSetUpTitle();

  for (;;) {
    GotoCell(2, PanelRow + 1);
    WriteText("Eingabe: ");
    std::array<char, LineCapacity> line{};
    ReadLine(line.data(), LineCapacity);
    const bool single = line[0] != '\0' && line[1] == '\0';
    const bool full = line[0] != '\0' && line[1] != '\0' && line[2] != '\0' && line[3] != '\0';
    if (single && line[0] == 'l') {
      ClearBoard();
      DrawBoard();
    } else if (single && line[0] == 'a') {
      SaveAsciiDiagram();
    } else if (single && line[0] == 'e') {
      const auto balance = CheckPosition();
      if (!balance) {
        FlashMessage("Stellung entspricht nicht den Regeln");
        continue;
      }
      material = *balance;
      AskSideToMove();
      if (IsAttacked(kingSquare[sideNotToMove], sideToMove)) {
        FlashMessage("K\x94nig kann geschlagen werden");
        continue;
      }
      DeriveCastlingRights();
      enPassantPawn = 0;
      lastTarget = {0, 0};
      return;
    } else if (full) {
      ApplySquareCommand(line);
    }
  }
}

}  // namespace chess
