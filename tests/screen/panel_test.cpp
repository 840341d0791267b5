// The information panel, the menus and the last-move line.
#include <string>

#include "board/position.h"
#include "control/legality.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "screen/panel.h"
#include "screen/text.h"
#include "screen_fixture.h"
#include "search/searchtables.h"

namespace chess {
namespace {

namespace headless = platform::headless;
using testsupport::Cells;
using testsupport::Text;

// Squares are numbered ten to a rank: the tens digit is the rank plus one and the units digit the
// file, so 21 is a1, 35 is e2 and 98 is h8.
Move M(int16_t from, int16_t to, uint8_t type = Normal) { return Move{from, to, type, 0}; }

class PanelTest : public screentest::ScreenTest {};

// The fifth character appears just for promotions and is a German piece letter: D queen, T rook, L
// bishop, S knight. Castling, en passant and double steps add nothing, and the empty move prints
// as four dots.
TEST(MoveTextTest, FourCharactersWithThePromotionLetter) {
  const struct {
    Move move;
    const char* text;
  } cases[] = {
      {M(35, 55, DoubleStep), "e2e4"},    {M(25, 27, CastleShort), "e1g1"},
      {M(85, 95, PromoteQueen), "e7eD"},  {M(87, 97, PromoteKnight), "g7gS"},
      {M(82, 93, PromoteBishop), "b7cL"}, {M(31, 21, PromoteRook), "a2aT"},
      {M(64, 73, EnPassant), "d5c6"},     {M(0, 0), "...."},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.move), c.text);
}

// The argument is the move count and not a row; it merely equals the row number in the first call,
// and the call with 0 still draws in row 20. The '#' filling shows that writing starts in column 2
// and clears up to column 80. The count's bracket stands in column 46 for both sides: 13 + 32 or
// 15 + 30 cells come before it.
TEST_F(PanelTest, SideToMoveWithTheLegalMoveCount) {
  GotoCell(1, 20);
  WriteText(std::string(80, '#'));
  ShowSideToMove(20);
  EXPECT_EQ(Cells(1, 20, 50), "#WEISS AM ZUG" + std::string(32, ' ') + "(20) ");
  EXPECT_EQ(Cells(50, 20, 31), std::string(31, ' '));
  sideToMove = Black;
  ShowSideToMove(0);
  EXPECT_EQ(Cells(1, 20, 50), "#SCHWARZ AM ZUG" + std::string(30, ' ') + "( 0) ");
}

// The branch is passed as an index from 0 and shown counting from 1. Indices 8 and 9 sit on the
// change from one digit to two, so the closing bracket must not move.
TEST_F(PanelTest, BranchNumberRightAlignedInTwoPlaces) {
  ShowBranch(M(35, 55), 8);
  EXPECT_EQ(Cells(36, 21, 14), "Ast: e2e4 ( 9)");
  ShowBranch(M(87, 97, PromoteKnight), 9);
  EXPECT_EQ(Cells(36, 21, 14), "Ast: g7gS (10)");
}

// Scores up to 7000 either way print as plain numbers; beyond that they become a mate distance.
// With d = 8000 - |score|, the expected values are (d + 1) / 2 for the winning side and -(d / 2)
// for the losing one: 7997 gives d = 3 and 2 moves, while -7001 gives d = 999 and -499.
TEST_F(PanelTest, ScoreAndMateDistance) {
  const struct {
    int16_t score;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-7000, "-7000"},
      {7000, "7000"},
      {7001, "Matt in 500"},
      {7999, "Matt in 1"},
      {7997, "Matt in 2"},
      {-7998, "Matt in -1"},
      {-7996, "Matt in -2"},
      {-7001, "Matt in -499"},
      {-35, "-35"},
  };
  for (const auto& c : cases) {
    GotoCell(1, 22);
    WriteText(std::string(80, '#'));
    ShowScore(c.score);
    const std::string expected = std::string("#Bewertung: ") + c.text;
    EXPECT_EQ(headless::RowText(22), expected + std::string(80 - expected.size(), ' ')) << c.score;
  }
}

// Twenty moves are stored so that the limit, not the end of the line, stops the output. The label
// takes 16 cells and twelve moves take 60, so the blank in cell 77 proves that no thirteenth move
// follows. A line shorter than that ends at its first empty move, here entry 2.
TEST_F(PanelTest, MainLineShowsAtMostTwelveMoves) {
  ShowScore(10);
  EXPECT_EQ(headless::RowText(23), " Hauptvariante: " + std::string(64, ' '));
  for (int i = 0; i < 20; ++i) mainline[i] = i % 2 == 0 ? M(35, 55) : M(85, 65);
  ShowScore(10);
  std::string moves;
  for (int i = 0; i < 12; ++i) moves += i % 2 == 0 ? "e2e4 " : "e7e5 ";
  EXPECT_EQ(Cells(1, 23, 16 + 60 + 1), " Hauptvariante: " + moves + " ");
  mainline = {};
  mainline[0] = M(21, 31);
  mainline[1] = M(98, 88);
  ShowScore(10);
  EXPECT_EQ(Cells(1, 23, 28), " Hauptvariante: a1a2 h8h7   ");
}

// 32767 stands for "no score". The move must then come through RootOrder[0], which selects
// RootMoves[3] (e1f1); the a1a2 in mainline is there to show that it is ignored.
TEST_F(PanelTest, NoScoreShowsBlanksAndTheMoveToBePlayed) {
  mainline[0] = M(21, 31);
  RootMoves = {};
  RootMoves[3] = M(25, 26);
  RootOrder[0] = 3;
  GotoCell(1, 22);
  WriteText(std::string(80, '#'));
  ShowScore(32767);
  EXPECT_EQ(headless::RowText(22), "#Bewertung: " + std::string(68, ' '));
  EXPECT_EQ(headless::RowText(23), " Hauptvariante: e1f1" + std::string(60, ' '));
}

// The move number is index / 2 + 1, so index 98 gives 50 and 199 gives 100. The side to move
// decides which half the move fills: index 0 with Black to move is White's e2e4, but with White to
// move it was Black's and goes on the right after dots. Index -1 means no move yet and blanks the
// field.
TEST_F(PanelTest, LastMoveLine) {
  GameRecord[0].move = M(35, 55);
  GameRecord[1].move = M(85, 65);
  GameRecord[98].move = M(21, 31);
  GameRecord[99].move = M(98, 88);
  GameRecord[198].move = M(28, 38);
  GameRecord[199].move = M(91, 81);
  const struct {
    int16_t index;
    uint8_t side;
    const char* text;
  } cases[] = {
      {0, Black, "  1 e2e4 ...."},  {1, White, "  1 e2e4 e7e5"},   {99, White, " 50 a1a2 h8h7"},
      {98, Black, " 50 a1a2 ...."}, {199, White, "100 h1h2 a8a7"}, {0, White, "  1 .... e2e4"},
  };
  for (const auto& c : cases) {
    GotoCell(50, 13);
    WriteText(std::string(31, '#'));
    sideToMove = c.side;
    ShowLastMove(c.index);
    const std::string expected = c.text;
    EXPECT_EQ(Cells(58, 13, 23), expected + std::string(23 - expected.size(), ' ')) << c.index;
    EXPECT_EQ(Cells(50, 13, 8), "########");
  }
  ShowLastMove(-1);
  EXPECT_EQ(Cells(58, 13, 23), std::string(23, ' '));
}

TEST_F(PanelTest, GameStartedWithBlackShowsThePlaceholder) {
  GameRecord[1].move = M(85, 65);  // entry 0 stays the empty placeholder
  sideToMove = White;
  ShowLastMove(1);
  EXPECT_EQ(Cells(58, 13, 13), "  1 .... e7e5");
}

TEST_F(PanelTest, MenusOfTheThreeModes) {
  // The umlauts are single bytes, so size() equals the number of screen cells. The literal is
  // split after \x81 because the following 'c' would otherwise be read as another hex digit.
  const std::string commands =
      " Zug: g1f3 <ENTER>  (Z)ur\x81"
      "ck  (V)orw\x84"
      "rts  (A)nfang  (E)nde  Seiten(W)echsel";
  const std::string files =
      " Stellung Auf(B)auen S(P)eichern (L)aden  Partie (H)\x84"
      "ngen (F)ortsetzen  4/0";
  // Expects at most 80 characters: the subtraction is unsigned and would wrap for a longer text.
  auto padded = [](const std::string& text) { return text + std::string(80 - text.size(), ' '); };

  ShowMenu(PlayMode);
  EXPECT_EQ(headless::RowText(27),
            padded(" SPIEL  Monitor-(M)odus  (N)eue Partie  (S)pielstufe  <ESC>=Abbruch  E(X)it"));
  EXPECT_EQ(headless::RowText(28), padded(commands));
  EXPECT_EQ(headless::RowText(29), padded(files));
  // The mode name is drawn in colour 13 including the blank behind it, and the commands return to
  // 15. In monitor mode the longer name moves that border from column 7 to column 9.
  EXPECT_EQ(headless::CellColour(2, 27), 13);
  EXPECT_EQ(headless::CellColour(7, 27), 13);
  EXPECT_EQ(headless::CellColour(9, 27), 15);
  EXPECT_EQ(headless::CellColour(72, 29), 15);

  ShowMenu(MonitorMode);
  EXPECT_EQ(headless::RowText(27),
            padded(" MONITOR  Spiel-(M)odus  (N)eue Partie  (S)pielstufe  <ESC>=Abbruch  E(X)it"));
  EXPECT_EQ(headless::CellColour(9, 27), 13);
  EXPECT_EQ(headless::CellColour(11, 27), 15);

  ShowMenu(SetupMode);
  EXPECT_EQ(headless::RowText(27),
            padded(" POSITIONS-MODUS    Eingabe: z.B. wbg3, ssf6, --c4 (Leerfeld) <ENTER>"));
  EXPECT_EQ(headless::RowText(28), padded(" Brett (L)\x94"
                                          "schen  (A)scii-Datei Speichern  (E)nde der Eingabe  "));
  EXPECT_EQ(headless::RowText(29), std::string(80, ' '));

  // An unknown mode must leave the rows as they are. SetTextColour returns the previous colour, so
  // the last check also shows that the menus above put 15 back.
  GotoCell(1, 29);
  WriteText("unchanged");
  ShowMenu(7);
  EXPECT_EQ(Cells(1, 29, 10), "unchanged ");
  EXPECT_EQ(SetTextColour(15), 15);
}

// The depth takes two places, right-aligned, which keeps the slash in column 74. Twelve '#' in
// columns 60 to 71 must survive, and the rest of the row is cleared so that no old digits remain.
TEST_F(PanelTest, SelectiveSettingAtColumn72) {
  const struct {
    int16_t depth, quiet;
    const char* text;
  } cases[] = {{4, 0, " 4/0"}, {6, 0, " 6/0"}, {10, 1, "10/1"}, {15, 0, "15/0"}};
  for (const auto& c : cases) {
    GotoCell(60, 29);
    WriteText(std::string(21, '#'));
    SelectiveDepth = c.depth;
    QuietLimit = c.quiet;
    ShowSelectiveSetting();
    EXPECT_EQ(Cells(60, 29, 21), "############" + std::string(c.text) + "     ");
  }
  SelectiveDepth = 10;
  QuietLimit = 1;
  ShowMenu(PlayMode);
  EXPECT_EQ(Cells(70, 29, 11), "n 10/1     ");
}

// This wait consumes its key, so 'a' is gone and 'b' is the next one read.
TEST_F(PanelTest, MessageWaitsForOneKey) {
  headless::PushKeys("ab");
  ShowMessageAndWait("Fehler in checkmoves!");
  EXPECT_EQ(headless::RowText(25), " Fehler in checkmoves!" + std::string(58, ' '));
  EXPECT_EQ(headless::RowText(26),
            " Taste dr\x81"
            "cken" +
                std::string(66, ' '));
  EXPECT_EQ(platform::ReadKey(), 'b');
}

}  // namespace
}  // namespace chess
