/*
 * Reads the user's line into InputLine and turns typed squares into an index of RootMoves.
 * InputMove repeats its prompt until AcceptLine recognises a command or a move, and AcceptLine
 * stores the squares of a move. MatchMove then searches the list that checkmoves has filtered, so
 * it has to be current when a move is looked up.
 */
#include "control/moveentry.h"

#include <string_view>

#include "board/movelist.h"
#include "control/legality.h"
#include "platform/keyboard.h"
#include "screen/layout.h"
#include "screen/message.h"
#include "screen/text.h"

namespace chess {

namespace {

constexpr std::string_view fileLetters = "abcdefgh";
constexpr std::string_view rankDigits = "12345678";
constexpr std::string_view commandLetters = "abefhlmnpsvwxz";
constexpr std::string_view promotionKeys = "dlst";

bool IsIn(std::string_view set, char c) { return c != '\0' && set.find(c) != std::string_view::npos; }

// Whether InputLine is one of the three kinds of line the main loop accepts;
// for a move also sets the entered squares.
bool AcceptLine() {
  const auto& line = InputLine;
  if (line[0] == 'q') return true;
  // Letters such as a and b are both commands and files, so the second character decides: "a"
  // alone is a command, "a2a4" a move.
  if (line[1] == '\0' && IsIn(commandLetters, line[0])) return true;
  // Only the form is checked here. A move fills all four characters, which leaves no room for a
  // terminating zero.
  if (IsIn(fileLetters, line[0]) && IsIn(rankDigits, line[1]) && IsIn(fileLetters, line[2]) &&
      IsIn(rankDigits, line[3])) {
    EnteredFrom = SquareFromText(line[0], line[1]);
    EnteredTo = SquareFromText(line[2], line[3]);
    return true;
  }
  return false;
}

// Asks for the piece of a promotion and returns its move type.
uint8_t AskPromotion() {
  GotoCell(2, PanelRow + 1);
  WriteText("Verwandeln in? (D/T/L/S): ");
  ClearToLineEnd();
  char key = '\0';
  // Other keys are ignored, so the default case below can only mean 's'.
  do {
    key = static_cast<char>(platform::ReadKey());
  } while (!IsIn(promotionKeys, key));
  switch (key) {
    case 'd':
      return PromoteQueen;
    case 't':
      return PromoteRook;
    case 'l':
      return PromoteBishop;
    default:
      return PromoteKnight;
  }
}

bool SameSquares(const Move& move, int16_t from, int16_t to) {
  // Moves refused by checkmoves are still in the list; the test of tried keeps them from matching.
  return move.from == from && move.to == to && move.tried == Untried;
}

}  // namespace

void ResetMoveEntry() {
  InputLine = {};
  EnteredFrom = EnteredTo = 0;
}

void InputMove() {
  for (;;) {
    GotoCell(2, PanelRow + 1);
    WriteText("Zug eingeben: ");
    ClearToLineEnd();
    // The prompt starts in column 2 and has 14 characters, so input begins in column 16.
    GotoCell(16, PanelRow + 1);
    ReadLine(InputLine.data(), static_cast<int>(InputLine.size()));
    if (AcceptLine()) return;
    FlashMessage(
        "Ung\x81"
        "ltige Eingabe!",
        RowRest::Kept);
  }
}

int16_t MatchMove(int16_t from, int16_t to) {
  for (const int16_t i : ForcingSection(RootMoves)) {
    if (SameSquares(RootMoves[i], from, to)) {
      // The choice is written into the list itself, because the caller gets only the index and
      // reads the move from there.
      if (RootMoves[i].type == PromoteQueen) RootMoves[i].type = AskPromotion();
      return i;
    }
  }
  for (const int16_t i : QuietSection(RootMoves)) {
    if (SameSquares(RootMoves[i], from, to)) return i;
  }
  return NotInList;
}

}  // namespace chess
