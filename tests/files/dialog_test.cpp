/*
 * Drives the file-name prompts for saving and loading with scripted keys, then checks the name
 * handed back, the text on screen, the beeps and the files on the drive. RunWithKeys gives -1 when
 * the dialog returns and 0 when the script runs out while it still waits for a key. Some tests use
 * that 0 to stop at a message and look at it before it is cleared. Accepted names come back with
 * the drive prefix a: and the extension added.
 */
#include <optional>
#include <string>

#include "platform/headless/headless.h"
#include "scratch_folder.h"
#include "screen/filedialog.h"
#include "screen/positionfile.h"

namespace chess::testing {
namespace {

using Dialog = ScratchFolder;

TEST(FileName, RefusesWhatCouldLeaveTheFolder) {
  for (const char* name : {"../x", "..", ".hidden", "a/b", "a\\b", "c:x", "*", "a?", "a\"b", "<a", "a>",
                           "a|b", "a\tb", "a\x7f"}) {
    EXPECT_FALSE(IsAcceptableFileName(name)) << name;
  }
  for (const char* name : {"game", "GAME1", "a.b", "x_y-z", "\x84rger", "a b"}) {
    EXPECT_TRUE(IsAcceptableFileName(name)) << name;
  }
}

TEST_F(Dialog, SaveNameIsAskedAgainAfterARefusedName) {
  std::optional<std::string> name;
  const int bells = platform::headless::BellCount();
  // The names ../x, /tmp/y and .p are refused with one beep each, which gives the 3 below; ok then
  // ends the dialog.
  EXPECT_EQ(RunWithKeys("../x\r/tmp/y\r.p\rok\r", [&] { name = AskSaveName("TITEL", ".pos"); }), -1);
  EXPECT_EQ(name, "a:ok.pos");
  EXPECT_EQ(platform::headless::BellCount() - bells, 3);
  EXPECT_EQ(TrimmedCells(2, 20), "TITEL");
  EXPECT_EQ(platform::headless::CellColour(2, 20), 10);
  // Only the accepted name follows the prompt, so a refused one must be wiped from the row before
  // the next is typed.
  EXPECT_EQ(TrimmedCells(2, 21), "Namen eingeben (ohne Extension): ok");
}

TEST_F(Dialog, RefusedNamesTouchNothingOutsideTheDrive) {
  EXPECT_EQ(RunWithKeys("../evil\r..\r\\evil\rgood\r", [] { SavePosition(); }), -1);
  EXPECT_EQ(DriveFiles(), std::vector<std::string>{"good.pos"});
  EXPECT_TRUE(NothingOutsideDrive());
  // A file next to the drive is never read: its garbage would end the program.
  WriteBytes(root_ / "evil.pos", Bytes(241, 9));
  EXPECT_EQ(RunWithKeys("../evil\r\r", [] { LoadPosition(); }), -1);
}

TEST_F(Dialog, EmptyNameCancels) {
  // Both start with a value, so the nullopt below must come from the dialogs.
  std::optional<std::string> save = "x";
  std::optional<std::string> load = "x";
  EXPECT_EQ(RunWithKeys("\r\r",
                        [&] {
                          save = AskSaveName("A", ".pos");
                          load = AskLoadName("B", ".pos");
                        }),
            -1);
  EXPECT_EQ(save, std::nullopt);
  EXPECT_EQ(load, std::nullopt);
}

TEST_F(Dialog, ExistingFileAsksBeforeOverwriting) {
  WriteBytes("old.pos", {1, 2, 3});
  std::optional<std::string> name;
  // Keys other than j and n are ignored; n asks for another name.
  EXPECT_EQ(RunWithKeys("old\rJx", [&] { name = AskSaveName("T", ".pos"); }), 0);
  // The literal is split after \x9A because the following b and e are hex digits and would be read
  // as part of the escape.
  EXPECT_EQ(TrimmedCells(2, 25),
            "Datei schon vorhanden! \x9A"
            "berschreiben? (j/n)");

  platform::headless::Use();
  // The first n answers the question, the second begins the name new.
  EXPECT_EQ(RunWithKeys("old\rnnew\r", [&] { name = AskSaveName("T", ".pos"); }), -1);
  EXPECT_EQ(name, "a:new.pos");
  EXPECT_EQ(TrimmedCells(2, 25), "");

  // Case is ignored when looking for the file, but the name returned keeps the capitals as typed.
  EXPECT_EQ(RunWithKeys("OLD\rj", [&] { name = AskSaveName("T", ".pos"); }), -1);
  EXPECT_EQ(name, "a:OLD.pos");
}

TEST_F(Dialog, MissingFileIsReportedAndTheNameAskedAgain) {
  WriteBytes("there.gam", {0});
  std::optional<std::string> name;
  EXPECT_EQ(RunWithKeys("nothere\r", [&] { name = AskLoadName("LADEN", ".gam"); }), 0);
  EXPECT_EQ(TrimmedCells(2, 25), "Datei nicht vorhanden!");

  platform::headless::Use();
  EXPECT_EQ(RunWithKeys("nothere\rthere\r", [&] { name = AskLoadName("LADEN", ".gam"); }), -1);
  EXPECT_EQ(name, "a:there.gam");
  EXPECT_EQ(TrimmedCells(2, 25), "");
}

TEST_F(Dialog, NameKeepsEightCharacters) {
  std::optional<std::string> name;
  // The ninth letter is dropped without the name being refused.
  EXPECT_EQ(RunWithKeys("abcdefghi\r", [&] { name = AskSaveName("T", ".asc"); }), -1);
  EXPECT_EQ(name, "a:abcdefgh.asc");
}

}  // namespace
}  // namespace chess::testing
