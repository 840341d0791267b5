/*
 * Plays through one position after another held in WK, WP and BK. RunAnalysis fills the three
 * squares from prompts, then alternates WhiteTurn and BlackTurn until one of them sets finished.
 * Each turn looks the position up in the table of the side to move, lists the best moves and
 * writes the typed square straight into the shared position. A typed move is matched by its
 * notation, and the next turn's lookup then judges the resulting position.
 */
#include "analysis.h"

#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "endgame.h"
#include "movelists.h"
#include "squares.h"
#include "tables.h"

namespace endgamebase {
namespace {

constexpr std::string_view kIllegal = "Stellung illegal oder nicht in Datenbank";
constexpr std::string_view kAborted = "Untersuchung abgebrochen";

// Asks for a square until the answer's first two characters name one; false for an empty
// answer.
bool AskSquare(std::string_view prompt, uint8_t& square) {
  // "e45" is taken as e4, while "e" alone asks again.
  for (;;) {
    WriteText(prompt);
    const std::string answer = ReadLine().substr(0, 2);
    if (answer.empty()) return false;
    if (answer.size() == 2 && IsSquareText(answer)) {
      square = ParseSquare(answer);
      return true;
    }
  }
}

void WritePositionLine() {
  WriteText("Stellung: wK");
  WriteText(SquareName(WK));
  WriteText(" w");
  WriteText(std::string_view(&pieceLetter, 1));
  WriteText(SquareName(WP));
  WriteText(" sK");
  WriteText(SquareName(BK));
  EndLine();
}

void WriteMovePrompt(std::string_view side) {
  WriteText("Zug Nr.");
  WriteNumber(moveNumber);
  WriteText(side);
}

// A king move such as "ke5" or "Ke5": a letter from `letters`, then a square.
bool IsPieceMove(std::string_view line, std::string_view letters) {
  return line.size() == 3 && letters.find(line[0]) != std::string_view::npos && IsSquareText(line.substr(1));
}

// Black king moves into White-to-move positions of `table` with the value `target` (or
// kPieceCaptured when `drawIncludesTaken` and the target is 0), in direction order.
std::vector<uint8_t> CollectDefences(const Table& table, int target, bool drawIncludesTaken) {
  // A step belongs to the result by table value alone, so an empty result means no king move
  // reaches the target, which BlackTurn reads as stalemate.
  std::vector<uint8_t> squares;
  for (int d = 0; d < 8; ++d) {
    const uint8_t s = KingStep(BK, d);
    if (s == kNoSquare) continue;
    const int w = LookupValue(table, WK, WP, s);
    if (w == target || (drawIncludesTaken && target == 0 && w == kPieceCaptured)) squares.push_back(s);
  }
  return squares;
}

void WriteDefences(const std::vector<uint8_t>& squares) {
  WriteText("Beste Verteidigung: ");
  for (const uint8_t s : squares) WriteListedMove("K", s);
  EndLine();
}

// Promotes a pawn that has reached rank 8 in a KBK analysis to a rook where the table says
// so, else to a queen, and switches the mate tables. True if it promoted.
bool PromotePawn() {
  // The lookup must come before LoadTablePair, which replaces the KBK tables holding the promotion
  // choice. SetEndgame must also come first, because it sets the file names to load. restoreFlag
  // makes the next position start with the pawn tables again.
  if (currentEndgame != '1' || RankIndex(WP) != 7) return false;
  const int q = LookupValue(MateTableWhite, WK, WP, BK);
  SetEndgame(q == kPromoteToRook ? '3' : '2');
  LoadTablePair(std::string(mateFileWhite), std::string(mateFileBlack), MateTableWhite, MateTableBlack);
  restoreFlag = true;
  return true;
}

}  // namespace

void RunAnalysis() {
  for (;;) {
    ClearScreen();
    // A promotion in the previous position left the queen or rook tables loaded.
    if (restoreFlag) {
      restoreFlag = false;
      SetEndgame('1');
      LoadTablePair(std::string(mateFileWhite), std::string(mateFileBlack), MateTableWhite, MateTableBlack);
    }
    EndLine();
    WriteLine(title);
    EndLine();
    WriteLine("Abbrechen: ENTER statt Eingabe");
    EndLine();
    // The literal is split because a hex escape takes every hex digit that follows, so the "e"
    // after \xE1 would become part of it.
    if (!AskSquare("Wei\xE1"
                   "er K\x94"
                   "nig auf Feld: ",
                   WK))
      return;
    if (!AskSquare(std::string(pieceName) + " auf Feld: ", WP)) return;
    if (!AskSquare("Schwarzer K\x94"
                   "nig auf Feld: ",
                   BK))
      return;
    finished = false;
    moveNumber = 0;
    EndLine();
    while (!finished) {
      ++moveNumber;
      WhiteTurn();
      // White's turn may have ended the game or the input, and Black must not be asked then.
      if (!finished) BlackTurn();
    }
    WriteText(
        "Beliebige Taste dr\x81"
        "cken");
    EndLine();
    ReadKey();
  }
}

void WhiteTurn() {
  WritePositionLine();
  // Special results are handled before v is used as a distance: negative values, then a captured
  // piece, then 0 for a draw. What remains is the number of moves to mate.
  const int v = LookupValue(MateTableWhite, WK, WP, BK);
  if (v < 0) {
    WriteLine(kIllegal);
    finished = true;
    return;
  }
  if (v == kPieceCaptured) {
    WriteLine("Remis! Partie zu Ende");
    finished = true;
    return;
  }
  if (v == 0) {
    WriteLine("Remis");
  } else {
    WriteText("Matt in ");
    WriteNumber(v);
    EndLine();
  }
  // The listings search for currentValue, so it must be set before them. White's value equals that
  // of the Black position after a best move: mate in 1 leads to a Black value of 1, which is mate.
  currentValue = v;
  WriteText(
      "Beste Z\x81"
      "ge: ");
  ListKingMoves(WK, MateTableBlack);
  if (currentEndgame == '1') {
    ListPawnMoves(MateTableBlack);
  } else {
    ListSlides();
  }
  EndLine();

  // A won pawn ending gets a second listing, aimed at the promotion instead of the mate.
  // currentValue is overwritten for it and keeps the promotion value afterwards.
  if (currentEndgame == '1' && v > 0) {
    const int p = LookupValue(PromotionTableWhite, WK, WP, BK);
    WriteText("Umwandlung in ");
    WriteNumber(p);
    EndLine();
    currentValue = p;
    WriteText(
        "Beste Z\x81"
        "ge: ");
    ListKingMoves(WK, PromotionTableBlack);
    ListPawnMoves(PromotionTableBlack);
    EndLine();
  }

  for (;;) {
    WriteMovePrompt(
        " f\x81"
        "r Wei\xE1 eingeben: ");
    const std::string line = ReadLine();
    if (line.empty()) {
      WriteLine(kAborted);
      finished = true;
      return;
    }
    // A bare square such as "e4" moves the pawn. After a promotion currentEndgame has changed, so
    // the piece then needs its letter, as in "De4" or "Te4".
    if (currentEndgame == '1' && line.size() == 2 && IsSquareText(line, '2')) {
      WP = ParseSquare(line);
      break;
    }
    if (IsPieceMove(line, "kK")) {
      WK = ParseSquare(line.substr(1));
      break;
    }
    if ((currentEndgame == '2' && IsPieceMove(line, "dD")) ||
        (currentEndgame == '3' && IsPieceMove(line, "tT"))) {
      WP = ParseSquare(line.substr(1));
      break;
    }
  }
  EndLine();
}

void BlackTurn() {
  // Promotion comes first so that the position line and the lookup below already use the new piece
  // and its tables.
  const bool promoted = PromotePawn();
  WritePositionLine();
  const int v = LookupValue(MateTableBlack, WK, WP, BK);
  if (v < 0) {
    WriteLine(kIllegal);
    finished = true;
    return;
  }
  // Mate must be ruled out before the defences are collected, since a mated king has none either
  // and would be reported as stalemate.
  if (v == 1) {
    WriteLine("Matt! Partie zu Ende");
    finished = true;
    return;
  }
  // Black's value is one above that of the White position after the best defence. With v = 4 the
  // defences are moves to White positions worth 3, shown as "Matt in -3". In a draw, taking the
  // piece counts as well.
  const std::vector<uint8_t> defences = CollectDefences(MateTableWhite, v == 0 ? 0 : v - 1, true);
  if (defences.empty()) {
    WriteLine("Patt! Partie zu Ende");
    finished = true;
    return;
  }
  if (v == 0) {
    WriteLine("Remis");
  } else {
    WriteText("Matt in -");
    WriteNumber(v - 1);
    EndLine();
  }
  WriteDefences(defences);

  if (currentEndgame == '1' && !promoted && v > 0) {
    const int p = LookupValue(PromotionTableBlack, WK, WP, BK);
    // The same offset holds for promotion: p = 3 lists moves to White positions worth 2. Captures
    // are not wanted here, because they prevent the promotion.
    const std::vector<uint8_t> delays = CollectDefences(PromotionTableWhite, p - 1, false);
    WriteText("Umwandlung in -");
    WriteNumber(p - 1);
    EndLine();
    WriteDefences(delays);
  }

  for (;;) {
    WriteMovePrompt(
        " f\x81"
        "r Schwarz eingeben: ");
    const std::string line = ReadLine();
    if (line.empty()) {
      WriteLine(kAborted);
      finished = true;
      return;
    }
    if (IsPieceMove(line, "kK")) {
      BK = ParseSquare(line.substr(1));
      break;
    }
  }
  EndLine();
}

}  // namespace endgamebase
