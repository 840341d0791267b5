// The whole program driven by scripts of keys and lines, with the generated tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "codepage.h"
#include "program.h"
#include "tables.h"

namespace endgamebase {
namespace {

namespace fs = std::filesystem;

struct Session {
  int status;
  std::string output;  // UTF-8
  std::string errors;
};

Session RunScript(const std::string& script, const std::string& folder = ENDGAME_TABLE_FOLDER) {
  TableFolder = folder;
  std::istringstream in(script);
  StreamInput input(in);
  std::ostringstream out, err;
  const int status = RunEndgamebase(input, out, err, false);
  TableFolder.clear();
  return {status, out.str(), err.str()};
}

// The output lines as UTF-8.
std::vector<std::string> Lines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// A code page 437 text as the program shows it.
std::string Shown(const std::string& cp437) { return Cp437ToUtf8(cp437); }

bool HasLine(const Session& session, const std::string& cp437) {
  for (const std::string& line : Lines(session.output)) {
    if (line == Shown(cp437)) return true;
  }
  return false;
}

// A line ends with the text (prompts and the answers to them share a line).
bool HasLineEnding(const Session& session, const std::string& cp437) {
  const std::string text = Shown(cp437);
  for (const std::string& line : Lines(session.output)) {
    if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
      return true;
  }
  return false;
}

bool Contains(const Session& session, const std::string& cp437) {
  return session.output.find(Shown(cp437)) != std::string::npos;
}

int Count(const Session& session, const std::string& cp437) {
  int count = 0;
  const std::string text = Shown(cp437);
  for (size_t at = session.output.find(text); at != std::string::npos;
       at = session.output.find(text, at + 1)) {
    ++count;
  }
  return count;
}

const std::string kWhitePrompt1 =
    "Zug Nr.1 f\x81"
    "r Wei\xE1 eingeben: ";
const std::string kBlackPrompt1 =
    "Zug Nr.1 f\x81"
    "r Schwarz eingeben: ";
const std::string kKingPrompt =
    "Wei\xE1"
    "er K\x94"
    "nig auf Feld: ";

TEST(Session, MenuIsShownInUtf8AndAnyOtherKeyEnds) {
  const std::string frame = "\xE2\x95\x90";  // a double horizontal line
  std::string top = std::string(26, ' ') + "\xE2\x95\x94", bottom = std::string(26, ' ') + "\xE2\x95\x9A";
  for (int i = 0; i < 22; ++i) {
    top += frame;
    bottom += frame;
  }
  top += "\xE2\x95\x97";
  bottom += "\xE2\x95\x9D";
  const std::vector<std::string> menu = {
      "",
      "",
      "",
      "",
      top,
      std::string(26, ' ') + "\xE2\x95\x91 T R O V A N E   1.08 \xE2\x95\x91",
      bottom,
      "",
      "                         Analysiert KBK bis zum Matt",
      "                           bzw. bis zur Umwandlung",
      "",
      "",
      "                                  (1) KBK",
      "                                  (2) KDK",
      "                                  (3) KTK",
      "",
      "                                (4) Beenden",
      "",
      "",
      "                      Entsprechende Zifferntaste dr\xC3\xBC"
      "cken",
  };
  for (const std::string key : {"4", "x", "\n"}) {
    const Session session = RunScript(key + "1e1\n");
    EXPECT_EQ(session.status, 0);
    EXPECT_EQ(Lines(session.output), menu);
    EXPECT_EQ(session.errors, "");
  }
  EXPECT_EQ(RunScript("").status, 0);  // end of input at the menu
}

TEST(Session, KbkAnalysisShowsValuesBestMovesAndPromptsForBothSides) {
  const Session session = RunScript("1e1\ne2\ne8\nkd2\n\n");
  const std::vector<std::string> expected = {
      "",
      "Endspiel KBK",
      "",
      "Abbrechen: ENTER statt Eingabe",
      "",
      Shown(kKingPrompt + "Wei\xE1"
                          "er Bauer auf Feld: Schwarzer K\x94"
                          "nig auf Feld: "),
      "Stellung: wKe1 wBe2 sKe8",
      "Matt in 22",
      Shown("Beste Z\x81"
            "ge: Kd2 Kf2 "),
      "Umwandlung in 14",
      Shown("Beste Z\x81"
            "ge: Kd2 Kf2 "),
      Shown(kWhitePrompt1),
      "Stellung: wKd2 wBe2 sKe8",
  };
  const std::vector<std::string> lines = Lines(session.output);
  ASSERT_GE(lines.size(), 20 + expected.size());
  EXPECT_EQ(
      std::vector<std::string>(lines.begin() + 20, lines.begin() + 20 + static_cast<long>(expected.size())),
      expected);
  EXPECT_TRUE(Contains(session, "Matt in -"));
  EXPECT_TRUE(Contains(session, "Beste Verteidigung: K"));
  EXPECT_TRUE(Contains(session, "Umwandlung in -"));
  EXPECT_TRUE(HasLine(session, kBlackPrompt1 + "Untersuchung abgebrochen"));
  EXPECT_TRUE(HasLine(session,
                      "Beliebige Taste dr\x81"
                      "cken"));
  EXPECT_EQ(session.status, 0);
}

TEST(Session, SquarePromptTakesTwoLowerCaseCharacters) {
  // E4 and e are asked again, e45 is e4. White's empty move and a key end the analysis;
  // the empty answer at the next square prompt goes back to the menu.
  const Session session = RunScript("3E4\ne\ne45\nd1\nh8\n\n\n\n4");
  EXPECT_EQ(Count(session, kKingPrompt), 4);
  EXPECT_TRUE(HasLine(session, "Stellung: wKe4 wTd1 sKh8"));
  EXPECT_TRUE(Contains(session,
                       "Wei\xE1"
                       "er Turm auf Feld: "));
  EXPECT_EQ(Count(session, "Entsprechende Zifferntaste"), 2);
  EXPECT_EQ(session.status, 0);
}

// A long line is kept only up to kLineCapacity bytes and counts as its first
// characters: e4 and a megabyte more is e4 at a square prompt, Kb1 and a
// megabyte more is no move. The next line is read as usual.
TEST(Session, LongLinesAreCutWhereTheyAreRead) {
  const std::string tail(1 << 20, 'x');
  std::istringstream in("e4" + tail + "\nab\n" + tail);
  StreamInput input(in);
  EXPECT_EQ(input.ReadLine(), "e4" + tail.substr(0, kLineCapacity - 2));
  EXPECT_EQ(input.ReadLine(), "ab");
  EXPECT_EQ(input.ReadLine(), tail.substr(0, kLineCapacity));
  EXPECT_EQ(input.ReadLine(), std::nullopt);

  const Session session = RunScript("2e4" + tail + "\nd1\nh8\nKb1" + tail + "\nKd4\n\n\n\n4");
  EXPECT_TRUE(HasLine(session, "Stellung: wKe4 wDd1 sKh8"));
  EXPECT_EQ(Count(session, kWhitePrompt1), 2);
  EXPECT_TRUE(HasLine(session, "Stellung: wKd4 wDd1 sKh8"));
  EXPECT_EQ(session.status, 0);
}

TEST(Session, WhiteMoveEntryAcceptsOnlyTheMovesOfTheEnding) {
  // K+Q: te5, e5 and kj1 are refused, De5 moves the queen; then the king moves with K.
  const Session session = RunScript("2a1\nd1\nh8\nte5\ne5\nkj1\nDe5\nkh7\nKb1\n\n");
  EXPECT_EQ(Count(session, kWhitePrompt1), 4);
  EXPECT_TRUE(HasLine(session, "Stellung: wKa1 wDe5 sKh8"));
  EXPECT_TRUE(HasLine(session, "Stellung: wKa1 wDe5 sKh7"));
  EXPECT_TRUE(HasLine(session, "Stellung: wKb1 wDe5 sKh7"));
  EXPECT_TRUE(Contains(session,
                       "Zug Nr.2 f\x81"
                       "r Wei\xE1 eingeben: "));
  // K+P: a pawn square on rank 1 is refused.
  const Session pawn = RunScript("1e1\ne2\ne8\ne1\ne4\n\n");
  EXPECT_EQ(Count(pawn, kWhitePrompt1), 2);
  EXPECT_TRUE(HasLine(pawn, "Stellung: wKe1 wBe4 sKe8"));
}

TEST(Session, PawnOnRank8BecomesQueenThenTheNextAnalysisIsKbkAgain) {
  const Session session = RunScript("1d6\ne7\nh7\ne8\n\nxe1\ne2\ne8\n\n");
  EXPECT_TRUE(HasLine(session, "Stellung: wKd6 wDe8 sKh7"));
  EXPECT_TRUE(HasLine(session, "Matt in -4"));  // from the queen's table
  EXPECT_EQ(Count(session,
                  "Wei\xE1"
                  "er Bauer auf Feld: "),
            2);
  EXPECT_EQ(Count(session, "Endspiel KBK"), 2);
  EXPECT_TRUE(HasLine(session, "Stellung: wKe1 wBe2 sKe8"));
  EXPECT_TRUE(HasLine(session, "Matt in 22"));  // the pawn tables again
  EXPECT_TRUE(HasLine(session, "Umwandlung in 14"));
}

TEST(Session, PawnBecomesRookWhereTheQueenWouldStalemate) {
  const Session session = RunScript("1c6\nc7\na7\nc8\nka6\n\n");
  EXPECT_TRUE(HasLine(session, "Stellung: wKc6 wTc8 sKa7"));
  EXPECT_TRUE(HasLine(session, "Beste Verteidigung: Ka6 "));
  EXPECT_TRUE(HasLine(session, "Stellung: wKc6 wTc8 sKa6"));
  EXPECT_TRUE(HasLine(session,
                      "Beste Z\x81"
                      "ge: Ta8 "));
  EXPECT_FALSE(Contains(session, "Umwandlung in -"));
}

TEST(Session, EndingsOfAnAnalysis) {
  struct Case {
    const char* script;
    const char* line;
  };
  const Case cases[] = {
      {"2h2\nb6\na8\nkh1\n", "Patt! Partie zu Ende"},
      {"2g6\nb1\nh8\ndb8\n", "Matt! Partie zu Ende"},
      {"2a1\nd1\ne6\nde5\nke5\n", "Remis! Partie zu Ende"},
      {"3e1\na1\ne2\n", "Stellung illegal oder nicht in Datenbank"},
      {"1e1\ne2\ne8\nke2\n", "Stellung illegal oder nicht in Datenbank"},
      {"1e1\ne2\ne8\n\n", "Untersuchung abgebrochen"},
  };
  for (const Case& c : cases) {
    const Session session = RunScript(c.script);
    EXPECT_TRUE(HasLineEnding(session, c.line)) << c.script << "\n" << session.output;
    EXPECT_TRUE(HasLine(session,
                        "Beliebige Taste dr\x81"
                        "cken"))
        << c.script;
    EXPECT_EQ(session.status, 0);
  }
}

// A key of several bytes at "Beliebige Taste drücken" is one key: the next
// analysis reads the same squares.
TEST(Session, AKeyOfSeveralBytesIsOneKey) {
  const std::string analysis = "e1\ne2\ne8\n\n";
  const char* keys[] = {"x",      "\xC3\xA4", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                        "\x1b[A", "\x1bOP",   "\x1b[15~",     "\x1b[1;5C"};
  for (const char* key : keys) {
    const Session session = RunScript("1" + analysis + key + analysis + "\n4");
    int positions = 0;
    for (const std::string& line : Lines(session.output)) positions += line == "Stellung: wKe1 wBe2 sKe8";
    EXPECT_EQ(positions, 2) << ::testing::PrintToString(key) << "\n" << session.output;
  }
  // At the menu such a key ends the program like any other key, and nothing of it is left.
  std::istringstream in("\xC3\xA4rest");
  StreamInput input(in);
  std::ostringstream out, err;
  TableFolder = ENDGAME_TABLE_FOLDER;
  EXPECT_EQ(RunEndgamebase(input, out, err, false), 0);
  TableFolder.clear();
  std::string rest;
  in >> rest;
  EXPECT_EQ(rest, "rest");
}

// Lines read from a script as a terminal reads them: echoed beside the output.
class EchoedInput : public StreamInput {
 public:
  using StreamInput::StreamInput;
  bool EchoesLines() const override { return true; }
};

// What RedrawScreen writes after a run of the script on a terminal, without the clearing.
std::string Redrawn(const std::string& script, bool echoed, std::string& output) {
  TableFolder = ENDGAME_TABLE_FOLDER;
  std::istringstream in(script);
  StreamInput plain(in);
  EchoedInput echoing(in);
  std::ostringstream out, err;
  RunEndgamebase(echoed ? static_cast<InputSource&>(echoing) : plain, out, err, true);
  TableFolder.clear();
  output = out.str();
  RedrawScreen();
  const std::string clear = "\x1b[H\x1b[2J", redraw = out.str().substr(output.size());
  EXPECT_EQ(redraw.substr(0, clear.size()), clear);
  return redraw.substr(clear.size());
}

// After fg the screen since its last clear comes back, the echoed answers on
// their prompts' lines; of a long analysis whole lines at its end.
TEST(Session, RedrawShowsTheScreenSinceItWasCleared) {
  std::string output;
  EXPECT_EQ(Redrawn("1e1\n", true, output), "\nEndspiel KBK\n\nAbbrechen: ENTER statt Eingabe\n\n" +
                                                Shown(kKingPrompt) + "e1\nWei\xC3\x9F" +
                                                "er Bauer auf Feld: ");

  std::string script = "2e1\nd2\ne8\n";
  for (int i = 0; i < 600; ++i) script += "ke1\nke8\n";
  const std::string redrawn = Redrawn(script, false, output);
  EXPECT_GT(redrawn.size(), 16'000u);
  EXPECT_LT(redrawn.size(), output.size() / 2);
  ASSERT_LT(redrawn.size(), output.size());
  EXPECT_EQ(output.substr(output.size() - redrawn.size()), redrawn);
  EXPECT_EQ(output[output.size() - redrawn.size() - 1], '\n');
}

TEST(Session, ALineEndingInCrLfIsALine) {
  const std::string script = "1e1\ne2\ne8\nkd2\n\n";
  std::string crlf;
  for (const char c : script) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Session plain = RunScript(script), withCrLf = RunScript(crlf);
  EXPECT_EQ(withCrLf.output, plain.output);
  EXPECT_TRUE(HasLineEnding(withCrLf, "Untersuchung abgebrochen"));
}

TEST(Session, MissingTableFileEndsWithItsNameAndStatus1) {
  const fs::path folder = fs::path(ENDGAME_SCRATCH_FOLDER) / "session_missing";
  fs::remove_all(folder);
  fs::create_directories(folder);
  Session session = RunScript("1", folder.string());
  EXPECT_EQ(session.status, 1);
  EXPECT_NE(session.errors.find("kbk_c_w.dat"), std::string::npos) << session.errors;
  EXPECT_EQ(session.output, "");

  // The promotion tables are there, the others are not: the start names the first missing one.
  for (const char* name : {"kbk_c_w.dat", "kbk_c_s.dat"}) {
    fs::copy_file(fs::path(ENDGAME_TABLE_FOLDER) / name, folder / name);
  }
  session = RunScript("2", folder.string());
  EXPECT_EQ(session.status, 1);
  EXPECT_NE(session.errors.find("kbk_m_w.dat is missing from " + folder.string()), std::string::npos)
      << session.errors;
  EXPECT_EQ(session.output, "");
}

// The eight tables come from the first folder that holds any of them: an
// empty folder falls through to the next one, a single stray table (here the
// rook's table under the pawn's name) is refused instead of being mixed with
// the tables of the next folder.
TEST(Session, TablesComeFromTheFirstFolderThatHoldsAny) {
  const fs::path folder = fs::path(ENDGAME_SCRATCH_FOLDER) / "session_stray";
  fs::remove_all(folder);
  fs::create_directories(folder);
  SpareTableFolders = {ENDGAME_TABLE_FOLDER};
  const std::string script = "1e1\ne2\ne8\n\n4";
  Session session = RunScript(script, folder.string());
  EXPECT_EQ(session.status, 0) << session.errors;
  EXPECT_TRUE(HasLine(session, "Stellung: wKe1 wBe2 sKe8")) << session.output;

  fs::copy_file(fs::path(ENDGAME_TABLE_FOLDER) / "ktk_w.dat", folder / "kbk_m_w.dat");
  session = RunScript(script, folder.string());
  SpareTableFolders.clear();
  EXPECT_EQ(session.status, 1);
  EXPECT_NE(session.errors.find("kbk_m_s.dat is missing from " + folder.string()), std::string::npos)
      << session.errors;
  EXPECT_EQ(session.output, "");
}

}  // namespace
}  // namespace endgamebase
