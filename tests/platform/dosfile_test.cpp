/*
 * Exercises the DOS-style file calls against real files in a temporary folder that stands for
 * drive A:. Opening, creating, reading, writing and closing report an error by printing a DOS
 * message to standard error and throwing ProgramExit, which Failure turns into a status and a text
 * to compare; LoadFile returns the message instead. A save begun with CreateFile leaves the old
 * file untouched until it is closed, and headless::Use discards handles that are still open, so
 * the fixture calls it around each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dosfile.h"
#include "platform/headless/headless.h"
#include "platform/program_exit.h"

namespace chess::platform {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh folder as the current directory (drive A:).
class DosFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Use();
    previous = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "platform-files-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the X's in pattern with the name it chose, so
    // folder can only be set afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    fs::current_path(folder);
  }
  void TearDown() override {
    // Open handles are dropped while the folder still exists, and the folder is left before it is
    // deleted.
    headless::Use();
    fs::current_path(previous);
    fs::remove_all(folder);
  }

  static void WriteHostFile(const std::string& name, const std::string& contents) {
    std::ofstream(name, std::ios::binary) << contents;
  }
  static std::string ReadHostFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
    // The order of a directory listing is unspecified; sorting lets tests compare it with a fixed
    // list, in which capitals come before small letters.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The status and the standard-error text of a failing call.
  template <typename Action>
  static std::pair<int, std::string> Failure(Action action) {
    ::testing::internal::CaptureStderr();
    // Stays -1 when the action returns normally, so an unexpected success cannot pass for exit
    // status 1.
    int status = -1;
    try {
      action();
    } catch (const ProgramExit& exit) {
      status = exit.status;
    }
    return {status, ::testing::internal::GetCapturedStderr()};
  }

  fs::path previous, folder;
};

TEST_F(DosFileTest, DriveAAndAnyCaseFindTheExistingFile) {
  WriteHostFile("Game.POS", "abc");
  for (std::string_view name : {"game.pos", "a:game.pos", "A:GAME.POS", "a:Game.Pos"}) {
    EXPECT_TRUE(FileExists(name)) << name;
    char buffer[3];
    const FileHandle handle = OpenFile(name);
    ReadBlock(handle, buffer, 3);
    CloseFile(handle);
    EXPECT_EQ(std::string(buffer, 3), "abc");
  }
  EXPECT_FALSE(FileExists("a:other.pos"));
  EXPECT_FALSE(FileExists("b:game.pos"));
  EXPECT_FALSE(FileExists("a:../game.pos"));
}

TEST_F(DosFileTest, NewFilesGetLowerCaseNamesAndExistingOnesAreReplacedInPlace) {
  // The capital 0x8E is lowered to 0x84, which the host stores as the UTF-8 bytes C3 A4. The
  // lookup at the end of the test passes the DOS byte and must find that same file.
  FileHandle handle = CreateFile("a:NEU\x8E.POS");  // Ä
  WriteBlock(handle, "12", 2);
  CloseFile(handle);
  WriteHostFile("Alt.gam", "old");
  // The name matches Alt.gam without regard to case, so that file is replaced and keeps its
  // spelling; no second alt.gam may appear.
  handle = CreateFile("a:ALT.GAM");
  WriteBlock(handle, "new!", 4);
  CloseFile(handle);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Alt.gam", "neu\xc3\xa4.pos"}));
  EXPECT_EQ(ReadHostFile("Alt.gam"), "new!");
  EXPECT_TRUE(FileExists("a:neu\x84.pos"));
}

TEST_F(DosFileTest, FailedOperationsEndTheProgramWithTheDosMessage) {
  struct Case {
    std::function<void()> action;
    std::string message;
  };
  WriteHostFile("short.pos", "12345");
  fs::create_directory("folder.pos");
  ASSERT_EQ(mkfifo("fifo.pos", 0644), 0);
  WriteHostFile("locked.pos", "kept");
  chmod("locked.pos", 0444);
  // Each message repeats the name as the caller passed it, so the short read reports SHORT
  // although the file on disk is short.pos. Handle 99 was not opened and has no name, which leaves
  // that part of its message blank. Writing through a handle from OpenFile is refused with code 5,
  // as such handles only read.
  const Case cases[] = {
      {[] { OpenFile("a:x.pos"); }, "Open : a:x.pos. Dos Error Code 2\n"},
      {[] { OpenFile("pset.dat"); }, "Open : pset.dat. Dos Error Code 2\n"},
      {[] { OpenFile("a:sub/x.pos"); }, "Open : a:sub/x.pos. Dos Error Code 3\n"},
      {[] { OpenFile("c:x.pos"); }, "Open : c:x.pos. Dos Error Code 15\n"},
      {[] { OpenFile("a:folder.pos"); }, "Open : a:folder.pos. Dos Error Code 5\n"},
      {[] { CreateFile("a:folder.pos"); }, "Create : a:folder.pos. Dos Error Code 5\n"},
      // A FIFO is no file to read: the open neither waits for a writer nor
      // reads one.
      {[] { OpenFile("a:fifo.pos"); }, "Open : a:fifo.pos. Dos Error Code 2\n"},
      // A read-only file is not replaced, also for the superuser.
      {[] { CreateFile("a:locked.pos"); }, "Create : a:locked.pos. Dos Error Code 5\n"},
      {[] {
         char buffer[10];
         ReadBlock(OpenFile("a:SHORT.pos"), buffer, 10);
       },
       "RdBin : a:SHORT.pos. Dos Error Code 30\n"},
      {[] { WriteBlock(OpenFile("a:short.pos"), "x", 1); }, "WrBin : a:short.pos. Dos Error Code 5\n"},
      {[] { CloseFile(99); }, "Close : . Dos Error Code 6\n"},
  };
  for (const Case& c : cases) {
    const auto [status, message] = Failure(c.action);
    EXPECT_EQ(status, 1) << c.message;
    EXPECT_EQ(message, c.message);
  }
  // The refused CreateFile calls must neither touch the old contents nor leave an extra file in
  // the folder.
  EXPECT_EQ(ReadHostFile("locked.pos"), "kept");
  EXPECT_EQ(Names(), (std::vector<std::string>{"fifo.pos", "folder.pos", "locked.pos", "short.pos"}));
}

TEST_F(DosFileTest, OnlyPlainFilesAreThereToRead) {
  WriteHostFile("plain.pos", "");
  fs::create_directory("folder.pos");
  ASSERT_EQ(mkfifo("fifo.pos", 0644), 0);
  // The link target is relative to the folder; a link to a plain file counts as a plain file.
  ASSERT_EQ(symlink("plain.pos", "link.pos"), 0);
  for (const std::string_view name : {"a:plain.pos", "a:link.pos"}) {
    EXPECT_TRUE(FileExists(name)) << name;
    EXPECT_TRUE(RegularFileExists(name)) << name;
  }
  // Here the two checks differ: FileExists accepts a FIFO, RegularFileExists does not.
  EXPECT_TRUE(FileExists("a:fifo.pos"));
  for (const std::string_view name : {"a:folder.pos", "a:fifo.pos", "a:none.pos", "c:plain.pos"}) {
    EXPECT_FALSE(RegularFileExists(name)) << name;
  }
}

// LoadFile reads as OpenFile, ReadBlock and CloseFile do, but answers a
// failure with the message instead of ending the program, and keeps no
// handle open either way.
TEST_F(DosFileTest, LoadFileReportsFailuresAndKeepsNoHandle) {
  WriteHostFile("game.pos", "abcdefgh");
  fs::create_directory("folder.pos");
  ASSERT_EQ(mkfifo("fifo.pos", 0644), 0);
  char first[3] = {};
  char second[5] = {};
  // Repeating the calls makes leaked handles pile up towards the open-file limit, where the answer
  // would change to code 4.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(LoadFile("a:GAME.pos", {{first, 3}, {second, 5}}), std::nullopt);
    EXPECT_EQ(std::string(first, 3) + std::string(second, 5), "abcdefgh");
    EXPECT_EQ(LoadFile("a:game.pos", {{first, 3}, {second, 6}}), "RdBin : a:game.pos. Dos Error Code 30");
    EXPECT_EQ(LoadFile("a:none.pos", {{first, 3}}), "Open : a:none.pos. Dos Error Code 2");
    EXPECT_EQ(LoadFile("a:folder.pos", {{first, 3}}), "Open : a:folder.pos. Dos Error Code 5");
    EXPECT_EQ(LoadFile("a:fifo.pos", {{first, 3}}), "Open : a:fifo.pos. Dos Error Code 2");
    EXPECT_EQ(LoadFile("c:game.pos", {{first, 3}}), "Open : c:game.pos. Dos Error Code 15");
  }
  // The superuser bypasses permission bits, so this case only means something for other users. The
  // file is found but may not be read, hence code 5 and not 2.
  if (geteuid() != 0) {
    chmod("game.pos", 0);
    EXPECT_EQ(LoadFile("a:game.pos", {{first, 3}}), "Open : a:game.pos. Dos Error Code 5");
  }
}

TEST_F(DosFileTest, AccessDeniedWhenTheFolderIsReadOnly) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  // Mode 0500 still allows listing and lookup but no new entries, so only the creation can fail.
  chmod(".", 0500);
  const auto [status, message] = Failure([] { CreateFile("a:x.pos"); });
  // Write permission returns before anything is checked, so cleanup meets an ordinary folder
  // whatever the outcome.
  chmod(".", 0700);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "Create : a:x.pos. Dos Error Code 5\n");
}

TEST_F(DosFileTest, AnUnfinishedSaveLeavesTheOldFileIntact) {
  WriteHostFile("game.pos", "old contents");
  // The program ends (here: a failed write on another file) while the save is
  // still open.
  const auto [status, message] = Failure([] {
    const FileHandle save = CreateFile("a:game.pos");
    WriteBlock(save, "half", 4);
    // With the save still pending, this opens the old game.pos for reading; the write to it is
    // what ends the program.
    WriteBlock(OpenFile("a:game.pos"), "x", 1);
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "WrBin : a:game.pos. Dos Error Code 5\n");
  // Use has not been called since the failure, so ending the program must itself have discarded
  // the pending save.
  EXPECT_EQ(ReadHostFile("game.pos"), "old contents");
  EXPECT_EQ(Names(), std::vector<std::string>{"game.pos"});  // no temporary file left
  // A handle left open is discarded the same way when the next test starts.
  const FileHandle save = CreateFile("a:game.pos");
  WriteBlock(save, "new", 3);
  // Without a CloseFile the three new bytes must not reach game.pos.
  headless::Use();
  EXPECT_EQ(ReadHostFile("game.pos"), "old contents");
  EXPECT_EQ(Names(), std::vector<std::string>{"game.pos"});
}

TEST_F(DosFileTest, TooManyOpenFilesIsError4) {
  WriteHostFile("a.dat", "");
  const auto [status, message] = Failure([] {
    // No handle is closed, and 100 lies above the limit, so one of these calls throws and leaves
    // the loop. The file exists, which rules out code 2 as the cause.
    for (int i = 0; i < 100; ++i) OpenFile("a.dat");
  });
  EXPECT_EQ(status, 1);
  EXPECT_EQ(message, "Open : a.dat. Dos Error Code 4\n");
}

}  // namespace
}  // namespace chess::platform
