/*
 * Writes the text around the board: side to move, branch under search, score with main line, last
 * move, menus and messages. Each function positions the cursor itself and overwrites its fixed
 * cells, clearing what an earlier, longer text may have left, so most calls can come in any order.
 * What they show comes from the shared position, record, settings and search tables; branch and
 * score are also passed to panelListener when one is set.
 */
#include "screen/panel.h"

#include "board/notation.h"
#include "control/legality.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/keyboard.h"
#include "screen/layout.h"
#include "screen/text.h"
#include "search/score.h"
#include "search/searchtables.h"

namespace chess {

namespace {

// The array has no terminating NUL, so its length is passed along.
void WriteMove(const Move& move) {
  const std::array<char, 4> text = MoveToText(move);
  WriteText(std::string_view(text.data(), text.size()));
}

// A record entry by index; indexes outside the record read as the empty move.
Move RecordMove(int index) {
  // ShowLastMove can ask for index -1 when it looks one entry back from 0; the empty move then
  // prints as four dots.
  if (index < 0 || index >= RecordSize) return Move{};
  return GameRecord[index].move;
}

// Writes text in colour, then returns to white.
void WriteInColour(uint8_t colour, std::string_view text) {
  SetTextColour(colour);
  WriteText(text);
  SetTextColour(15);
}

// A one-digit depth is padded so that the slash keeps its column.
void WriteSelectiveValues() {
  if (SelectiveDepth < 10) WriteText(" ");
  WriteNumber(SelectiveDepth);
  WriteText("/");
  WriteNumber(QuietLimit);
}

// The two command rows shared by the game and the monitor menus.
void WriteCommandRows() {
  GotoCell(1, MenuRow + 1);
  WriteText(
      " Zug: g1f3 <ENTER>  (Z)ur\x81"
      "ck  (V)orw\x84"
      "rts  (A)nfang  (E)nde  Seiten(W)echsel");
  ClearToLineEnd();
  GotoCell(1, MenuRow + 2);
  // The two texts fill 42 and 29 cells, so the values start at column 72, where
  // ShowSelectiveSetting rewrites them alone; a change of wording must keep that sum or change
  // that column.
  WriteText(" Stellung Auf(B)auen S(P)eichern (L)aden  ");
  WriteText(
      "Partie (H)\x84"
      "ngen (F)ortsetzen ");
  WriteSelectiveValues();
  ClearToLineEnd();
}

}  // namespace

std::array<char, 4> MoveToText(const Move& move) {
  // A from square of 0 marks the empty move.
  if (move.from == 0) return {'.', '.', '.', '.'};
  const std::string coordinates = CoordinateText(move);
  std::array<char, 4> text = {coordinates[0], coordinates[1], coordinates[2], coordinates[3]};
  // A promotion letter replaces the target rank, which the move implies: e7e8 with a queen becomes
  // "e7eD". The letters are the German piece initials.
  switch (move.type) {
    case PromoteQueen:
      text[3] = 'D';
      break;
    case PromoteKnight:
      text[3] = 'S';
      break;
    case PromoteBishop:
      text[3] = 'L';
      break;
    case PromoteRook:
      text[3] = 'T';
      break;
    default:
      break;
  }
  return text;
}

void ShowSideToMove(int16_t legalCount) {
  GotoCell(2, PanelRow);
  WriteText(sideToMove == White ? "WEISS AM ZUG  " : "SCHWARZ AM ZUG");
  ClearToLineEnd();
  GotoCell(CountColumn, PanelRow);
  WriteText("(");
  if (legalCount < 10) WriteText(" ");
  WriteNumber(legalCount);
  WriteText(")");
}

void ShowBranch(const Move& move, int16_t index) {
  GotoCell(CountColumn - 10, PanelRow + 1);
  WriteText("Ast: ");
  WriteMove(move);
  WriteText(" (");
  // index counts from 0 but is shown from 1: 8 gives "( 9)" and 9 gives "(10)".
  if (index < 9) WriteText(" ");
  WriteNumber(static_cast<int16_t>(index + 1));
  WriteText(")");
  if (panelListener != nullptr) panelListener->branchShown(move, index);
}

// The score or mate distance and the main line; NoScore means no search was
// made and shows the move that will be played instead.
void ShowScore(int16_t score) {
  GotoCell(2, PanelRow + 2);
  WriteText("Bewertung: ");
  // Tested first, so that the marker is never printed as a score or a mate.
  if (score == NoScore) {
    WriteText("     ");
  } else if (IsMateScore(score)) {
    WriteText("Matt in ");
    if (score < 0) WriteText("-");
    WriteNumber(static_cast<int16_t>(MateMoves(score)));
  } else {
    WriteNumber(score);
  }
  ClearToLineEnd();

  GotoCell(2, PanelRow + 3);
  WriteText("Hauptvariante: ");
  if (score != NoScore) {
    // Ends at the first empty move or after 12 moves; at five cells each they take columns 17 to
    // 76.
    for (int i = 0; i < 12 && mainline[i].from != 0; ++i) {
      WriteMove(mainline[i]);
      WriteText(" ");
    }
  } else {
    // RootOrder holds indexes into RootMoves; an index outside the list shows four dots instead of
    // reading past it.
    const int16_t first = RootOrder[0];
    WriteMove(first >= 0 && first < MoveListSize ? RootMoves[first] : Move{});
  }
  ClearToLineEnd();
  if (panelListener != nullptr) panelListener->scoreShown(score);
}

void ShowMenu(int16_t mode) {
  switch (mode) {
    case PlayMode:
    case MonitorMode:
      GotoCell(1, MenuRow);
      if (mode == PlayMode) {
        WriteInColour(13, " SPIEL  ");
        WriteText("Monitor-(M)odus  (N)eue Partie  (S)pielstufe  <ESC>=Abbruch  E(X)it");
      } else {
        WriteInColour(13, " MONITOR  ");
        WriteText("Spiel-(M)odus  (N)eue Partie  (S)pielstufe  <ESC>=Abbruch  E(X)it");
      }
      ClearToLineEnd();
      WriteCommandRows();
      break;
    case SetupMode:
      GotoCell(1, MenuRow);
      WriteInColour(13, " POSITIONS-MODUS    ");
      WriteText("Eingabe: z.B. wbg3, ssf6, --c4 (Leerfeld) <ENTER>");
      ClearToLineEnd();
      GotoCell(1, MenuRow + 1);
      WriteText(
          " Brett (L)\x94"
          "schen  ");
      WriteText("(A)scii-Datei Speichern  ");
      WriteText("(E)nde der Eingabe  ");
      ClearToLineEnd();
      // The game menus use this third row, so it is blanked here.
      GotoCell(1, MenuRow + 2);
      ClearToLineEnd();
      break;
    default:
      break;
  }
}

void ShowSelectiveSetting() {
  GotoCell(72, MenuRow + 2);
  WriteSelectiveValues();
  ClearToLineEnd();
}

// Move number right-aligned in three places, then White's and Black's move of
// that number ("...." for the side still to play or the empty placeholder).
void ShowLastMove(int16_t recordIndex) {
  GotoCell(RecordColumn, RecordRow);
  if (recordIndex == -1) {
    ClearToLineEnd();
    return;
  }
  // Two entries share a number, White's at the even index: 6 and 7 both give 6 / 2 + 1 = 4 and 7 /
  // 2 + 1 = 4.
  const int number = recordIndex / 2 + 1;
  if (number < 10) {
    WriteText("  ");
  } else if (number < 100) {
    WriteText(" ");
  }
  WriteNumber(static_cast<int16_t>(number));
  WriteText(" ");
  // With Black to move the latest entry is White's; otherwise it is Black's, and White's stands
  // one before it.
  if (sideToMove == Black) {
    WriteMove(RecordMove(recordIndex));
    WriteText(" ....");
  } else {
    WriteMove(RecordMove(recordIndex - 1));
    WriteText(" ");
    WriteMove(RecordMove(recordIndex));
  }
  ClearToLineEnd();
}

void ShowMessageAndWait(std::string_view text) {
  GotoCell(2, MessageRow);
  WriteText(text);
  ClearToLineEnd();
  GotoCell(2, MessageRow + 1);
  WriteText(
      "Taste dr\x81"
      "cken");
  ClearToLineEnd();
  // Consumes the key, unlike FlashMessage, and leaves both rows on the screen.
  platform::ReadKey();
}

}  // namespace chess
