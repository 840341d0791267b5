#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>

#include "platform/keyboard.h"
#include "scratch_folder.h"
#include "screen/diagram.h"
#include "screen/gamefile.h"
#include "screen/layout.h"
#include "screen/positionfile.h"

namespace chess::testing {
namespace {

// Writes past the limit fail with EFBIG instead of raising SIGXFSZ, as in the
// program, which ignores the signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limit = previous_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*handler_)(int) = nullptr;
};

struct Save {
  const char* extension;
  void (*save)();
};

constexpr Save saves[] = {
    {".pos", SavePosition},
    {".gam", SaveGame},
    {".asc", SaveAsciiDiagram},
};

class FailedSave : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    GameRecord[0] = {{35, 55, 0, 0}, emptySquare, {3, 3}, 0};
    RecordPos = RecordEnd = 1;
  }

  // Saves under name with the keys given, expects the message on the message
  // row with a beep, and the game and the drive as they were. The script ends
  // at the wait for a key after the message.
  void ExpectFailure(const Save& save, const std::string& keys, const std::string& message) {
    SCOPED_TRACE(message);
    const GameSnapshot state = GameState();
    const std::vector<std::string> files = DriveFiles();
    const Bytes old = ReadBytes(std::string("keep") + save.extension);
    const int bells = platform::headless::BellCount();
    EXPECT_EQ(RunWithKeys(keys, save.save), 0);
    EXPECT_EQ(TrimmedCells(2, MessageRow), message);
    EXPECT_GT(platform::headless::BellCount(), bells);
    EXPECT_EQ(GameState(), state);
    EXPECT_EQ(DriveFiles(), files);
    EXPECT_EQ(ReadBytes(std::string("keep") + save.extension), old);
    EXPECT_TRUE(NothingOutsideDrive());
  }
};

TEST_F(FailedSave, ANameThatIsAFolder) {
  for (const Save& save : saves) {
    platform::headless::Use();
    std::filesystem::create_directory(std::string("dir") + save.extension);
    ExpectFailure(save, "dir\r", std::string("Create : a:dir") + save.extension + ". Dos Error Code 5");
    EXPECT_TRUE(std::filesystem::is_empty(std::string("dir") + save.extension));
  }
}

TEST_F(FailedSave, AFileSizeLimitKeepsTheOldFile) {
  for (const Save& save : saves) {
    platform::headless::Use();
    WriteBytes(std::string("keep") + save.extension, Bytes(300, 0x5A));
    const FileSizeLimit limit(50);
    ExpectFailure(save, "keep\rj", std::string("WrBin : a:keep") + save.extension + ". Dos Error Code 39");
  }
}

TEST_F(FailedSave, AReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere; see ANameThatIsAFolder";
  for (const Save& save : saves) {
    platform::headless::Use();
    WriteBytes(std::string("keep") + save.extension, Bytes(300, 0x5A));
    chmod(".", 0500);
    ExpectFailure(save, "keep\rj", std::string("Create : a:keep") + save.extension + ". Dos Error Code 5");
    chmod(".", 0700);
  }
}

// DOS refuses to replace a read-only file; the superuser is refused too.
TEST_F(FailedSave, AReadOnlyFileIsKept) {
  for (const Save& save : saves) {
    platform::headless::Use();
    const std::string name = std::string("keep") + save.extension;
    WriteBytes(name, Bytes(300, 0x5A));
    chmod(name.c_str(), 0444);
    ExpectFailure(save, "keep\rj", "Create : a:" + name + ". Dos Error Code 5");
  }
}

// The key that ends the message is left for the next input, the message row is
// cleared, and the next save works.
TEST_F(FailedSave, TheProgramGoesOnAfterTheMessage) {
  WriteBytes("keep.pos", Bytes(300, 0x5A));
  {
    const FileSizeLimit limit(50);
    EXPECT_EQ(RunWithKeys("keep\rjq", [] { SavePosition(); }), -1);
  }
  EXPECT_EQ(TrimmedCells(2, MessageRow), "");
  EXPECT_EQ(platform::ReadKey(), 'q');
  EXPECT_EQ(ReadBytes("keep.pos"), Bytes(300, 0x5A));
  EXPECT_EQ(RunWithKeys("keep\rj", [] { SavePosition(); }), -1);
  EXPECT_EQ(ReadBytes("keep.pos"), PositionBytes(board, sideToMove));
  EXPECT_EQ(DriveFiles(), std::vector<std::string>{"keep.pos"});
}

}  // namespace
}  // namespace chess::testing
