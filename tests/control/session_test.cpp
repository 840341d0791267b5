// Whole sessions of the program body: keys from a script, the screen read back.
#include <string>

#include "board/position.h"
#include "control/legality.h"
#include "control/record.h"
#include "control/settings.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "session.h"

namespace controltest {
namespace {

using namespace chess;
namespace headless = chess::platform::headless;

TEST(Session, FoolsMateInMonitorModeIsAnnounced) {
  RunSession("m\rf2f3\re7e5\rg2g4\rd8h4\r");
  EXPECT_EQ(Cells(2, 22, 11), "Schachmatt!");
  EXPECT_TRUE(BlankFrom(13, 22));
  EXPECT_EQ(Cells(2, 23, 15), "n = neue Partie");
  EXPECT_TRUE(BlankFrom(17, 23));
  EXPECT_EQ(Cells(58, 13, 13), "  2 g2g4 d8h4");
  // The two blanks bring the text to the length of SCHWARZ AM ZUG, so a leftover of the longer
  // line would be noticed.
  EXPECT_EQ(Cells(2, 20, 14), "WEISS AM ZUG  ");
  EXPECT_EQ(Cells(46, 20, 4), "( 0)");
  EXPECT_EQ(sideToMove, White);
  EXPECT_EQ(RootCount, 0);
}

TEST(Session, StalemateIsAnnounced) {
  // Nineteen half-moves; after c8e6 the king on g6 is not in check, yet Black has no legal move.
  const std::string moves =
      "e2e3\ra7a5\rd1h5\ra8a6\rh5a5\rh7h5\rh2h4\ra6h6\ra5c7\rf7f6\r"
      "c7d7\re8f7\rd7b7\rd8d3\rb7b8\rd3h7\rb8c8\rf7g6\rc8e6\r";
  RunSession("m\r" + moves);
  EXPECT_EQ(Cells(2, 22, 11), "Patt!      ");
  EXPECT_TRUE(BlankFrom(2 + 5, 22));
  EXPECT_EQ(Cells(2, 23, 15), "n = neue Partie");
  EXPECT_EQ(Cells(2, 20, 14), "SCHWARZ AM ZUG");
}

// The key that dismisses the message starts the next line: "e2e4" after it
// is read whole and played.
TEST(Session, MalformedLinesAreRefusedAndTheDismissingKeyIsKept) {
  // Capitals, a rank or file off the board, a short line, unknown commands and an empty line all
  // count as malformed. Each costs one bell, and e2e4 must still become White's first move.
  for (const char* line : {"E2E4", "e2e9", "i2i4", "e2e", "zz", "Z", ""}) {
    SCOPED_TRACE(line);
    RunSession(std::string("m\r") + line + "\re2e4\r");
    EXPECT_EQ(headless::BellCount(), 1);
    EXPECT_EQ(Cells(58, 13, 13), "  1 e2e4 ....");
    EXPECT_TRUE(BlankFrom(1, 25));
  }
}

TEST(Session, MalformedLineShowsItsMessageUntilAKeyIsWaiting) {
  // The break key behind the script ends the program at the message, which leaves it on the screen
  // to be read.
  RunSession("m\re2e9\r");
  EXPECT_EQ(Cells(2, 25, 18),
            "Ung\x81"
            "ltige Eingabe!");
}

TEST(Session, IllegalMovesAreRefused) {
  // The second line leaves the black king in check from b5; the third is no
  // move of any piece.
  for (const char* line : {"a7a6", "e8e6"}) {
    SCOPED_TRACE(line);
    // The c that begins c7c6 also dismisses the message. The move blocks the check from b5, so it
    // is legal where a7a6 was not.
    RunSession(std::string("m\re2e4\rd7d6\rf1b5\r") + line + "\rc7c6\r");
    EXPECT_EQ(headless::BellCount(), 1);
    EXPECT_EQ(Cells(58, 13, 13), "  2 f1b5 c7c6");
    EXPECT_TRUE(BlankFrom(1, 25));
  }
  RunSession("m\re2e4\rd7d6\rf1b5\ra7a6\r");
  EXPECT_EQ(Cells(2, 25, 14), "Illegaler Zug!");
}

TEST(Session, NavigationAtTheEndsOfTheRecord) {
  struct Case {
    const char* keys;
    int bells;
  };
  // z and v step by one half-move and beep when there is none to take back or replay; a and e jump
  // to an end and stay silent even when already there. In e2e4, z, z only the second z beeps.
  for (const Case& c : {Case{"z\r", 1}, Case{"v\r", 1}, Case{"a\r", 0}, Case{"e\r", 0},
                        Case{"m\re2e4\rz\rz\r", 1}, Case{"m\re2e4\rv\r", 1}}) {
    SCOPED_TRACE(c.keys);
    RunSession(c.keys);
    EXPECT_EQ(headless::BellCount(), c.bells);
  }
}

TEST(Session, TakeBackAndReplayKeepTheLastMoveLine) {
  RunSession("m\re2e4\re7e5\rg1f3\rz\r");
  // With g1f3 taken back, the line shows the last full move again, not the one removed.
  EXPECT_EQ(Cells(58, 13, 13), "  1 e2e4 e7e5");
  RunSession("m\re2e4\re7e5\rg1f3\ra\r");
  EXPECT_TRUE(BlankFrom(58, 13));
  EXPECT_EQ(board[Square("e2")], (SquareContent{Pawn, White}));
  RunSession("m\re2e4\re7e5\rg1f3\ra\rv\r");
  EXPECT_EQ(Cells(58, 13, 13), "  1 e2e4 ....");
  RunSession("m\re2e4\re7e5\rg1f3\ra\re\r");
  EXPECT_EQ(Cells(58, 13, 13), "  2 g1f3 ....");
  EXPECT_EQ(Cells(2, 20, 14), "SCHWARZ AM ZUG");
}

TEST(Session, RecaptureOfTheLastMoveLeadsAfterTakeBack) {
  // After h2h3 is taken back, Black's last move went to d5: exd5 comes before
  // Bxb5, which the generator lists first.
  RunSession("m\re2e4\rb7b5\ra2a3\rd7d5\rh2h3\rz\r");
  EXPECT_EQ(lastTarget[Black], Square("d5"));
  const Move first = RootMoves[RootOrder[0]];
  const Move second = RootMoves[RootOrder[1]];
  EXPECT_EQ(first.from, Square("e4"));
  EXPECT_EQ(first.to, Square("d5"));
  EXPECT_EQ(second.from, Square("f1"));
  EXPECT_EQ(second.to, Square("b5"));
}

TEST(Session, HiddenSelectiveCommand) {
  struct Case {
    const char* line;
    const char* shown;
    int16_t depth;
    int16_t quiet;
  };
  // The first digit is hexadecimal, so a is 10 and f is 15. The second is read only behind a blank
  // and is capped at 1: 9 becomes 1, and qa1 gives 10/0. Without a usable digit the depth is 4.
  for (const Case& c : {Case{"q6", " 6/0", 6, 0}, Case{"qa 1", "10/1", 10, 1}, Case{"qf 9", "15/1", 15, 1},
                        Case{"q5 ", " 5/0", 5, 0}, Case{"q", " 4/0", 4, 0}, Case{"qx", " 4/0", 4, 0},
                        Case{"q0 0", " 0/0", 0, 0}, Case{"qa1", "10/0", 10, 0}}) {
    SCOPED_TRACE(c.line);
    // Setting 7/1 first shows that a value missing from the line falls back to its default instead
    // of keeping the old one.
    RunSession(std::string("q7 1\r") + c.line + "\r");
    EXPECT_EQ(Cells(72, 29, 4), c.shown);
    EXPECT_TRUE(BlankFrom(76, 29));
    EXPECT_EQ(SelectiveDepth, c.depth);
    EXPECT_EQ(QuietLimit, c.quiet);
  }
}

TEST(Session, NewGameKeepsTheSettings) {
  RunSession("q7 1\rm\re2e4\rn\r");
  EXPECT_EQ(SelectiveDepth, 7);
  EXPECT_EQ(QuietLimit, 1);
  EXPECT_EQ(board[Square("e2")], (SquareContent{Pawn, White}));
  EXPECT_TRUE(BlankFrom(58, 13));
  EXPECT_EQ(Cells(2, 27, 6), "SPIEL ");
}

// "w" hands the move to the computer in play mode; with no legal move it
// only beeps.
TEST(Session, SwitchingSidesLetsTheComputerMove) {
  EXPECT_EQ(RunSessionWithSearch("m\rs\r1\rw\r"), 0);
  EXPECT_EQ(Cells(2, 27, 5), "SPIEL");
  EXPECT_EQ(RecordPos, 1);
  EXPECT_EQ(RecordEnd, 1);
  EXPECT_EQ(sideToMove, Black);
  // Only the move number is compared, so the test holds whichever move the search picks.
  EXPECT_EQ(Cells(58, 13, 4), "  1 ");

  RunSession("m\rf2f3\re7e5\rg2g4\rd8h4\rw\r");
  EXPECT_EQ(headless::BellCount(), 1);
  EXPECT_EQ(RecordPos, 4);
  EXPECT_EQ(Cells(2, 27, 7), "MONITOR");
}

// What a user sees at start: the version, the level, the prompt with the
// side to move, and the menu of play mode.
TEST(Session, StartUpScreen) {
  EXPECT_EQ(RunSession(""), chess::platform::BreakStatus);
  // RowText counts columns from 0, Cells and CellColour from 1: substr(58, ...) begins at column
  // 59, whose colour is checked below.
  const auto row = [](int r) { return headless::RowText(r); };
  EXPECT_EQ(row(5).substr(58, 13), "Version 1.24a");
  EXPECT_EQ(row(9).substr(58, 12), "Spielstufe 9");
  EXPECT_EQ(row(20).substr(1, 14), "WEISS AM ZUG  ");
  EXPECT_EQ(row(20).substr(45, 4), "(20)");
  EXPECT_EQ(row(21).substr(1, 14), "Zug eingeben: ");
  EXPECT_EQ(row(27).substr(0, 8), " SPIEL  ");
  EXPECT_EQ(row(27).substr(8, 67), "Monitor-(M)odus  (N)eue Partie  (S)pielstufe  <ESC>=Abbruch  E(X)it");
  EXPECT_EQ(row(28).substr(0, 19), " Zug: g1f3 <ENTER> ");
  EXPECT_EQ(row(29).substr(0, 20), " Stellung Auf(B)auen");
  EXPECT_EQ(row(29).substr(71, 4), " 4/0");
  EXPECT_EQ(headless::CellColour(2, 27), 13);
  EXPECT_EQ(headless::CellColour(59, 9), 13);
  EXPECT_EQ(headless::CellColour(59, 5), 15);
}

TEST(Session, ExitEndsAtOnceWithStatusZero) {
  // The m behind x must never be read: the screen still shows SPIEL, not MONITOR.
  EXPECT_EQ(RunSession("x\rm\r"), 0);
  EXPECT_EQ(Cells(2, 27, 5), "SPIEL");
}

}  // namespace
}  // namespace controltest
