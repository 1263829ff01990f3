/*
 * Exercises ReplaceFile, which writes new content over a file and can keep the previous version as
 * name.BAK. Each call goes through a FaultyFileSystem that counts every file step and can fail a
 * chosen occurrence of one. Every test works in a folder of its own and compares the folder's
 * names, so no temporary file may survive. After a failure the file and its backup must keep their
 * old bytes, and renames that fail without hard links must be undone. Links, permissions, folders
 * and temporary names have their own tests.
 */
#include "core/file_replace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/faulty_file_system.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs as written, so contents compare byte for byte.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The ofstream is a temporary, so the bytes are flushed and the file is closed when this statement
// ends.
void WriteAll(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class FileReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the counter, which every subclass of this fixture shares, give each test
    // a folder of its own. remove_all first clears anything an earlier run left under that name.
    dir_ = fs::temp_directory_path() / ("quillet_replace_" + std::to_string(getpid()) + "_" + std::to_string(++counter_));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The names in the folder: a save leaves no temporary file behind.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  // Tests arm failures on it with FailAt or SetDiskSpace and read step counts from it with Count.
  FaultyFileSystem disk_;
  static inline int counter_ = 0;
};

TEST_F(FileReplaceTest, ANewFileIsWrittenWithoutBackup) {
  ASSERT_EQ(ReplaceFile(disk_, Path("E.exf"), "ENTRY\r\n", true), "");
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "ENTRY\r\n");
  EXPECT_EQ(Names(), (std::set<std::string>{"E.exf"}));
  EXPECT_EQ(disk_.Count(FileStep::Sync), 1);
}

TEST_F(FileReplaceTest, ThePreviousVersionBecomesTheBackupAndTheOlderOneGoes) {
  WriteAll(dir_ / "E.exf", "old");
  WriteAll(dir_ / "E.exf.BAK", "older");
  ASSERT_EQ(ReplaceFile(disk_, Path("E.exf"), "new", true), "");
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "new");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"E.exf", "E.exf.BAK"}));
}

TEST_F(FileReplaceTest, WithoutBackupTheOlderBackupStays) {
  WriteAll(dir_ / "E.exf", "old");
  WriteAll(dir_ / "E.exf.BAK", "older");
  ASSERT_EQ(ReplaceFile(disk_, Path("E.exf"), "new", false), "");
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "new");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "older");
}

TEST_F(FileReplaceTest, FilesWithTheSameStemKeepTheirOwnBackups) {
  WriteAll(dir_ / "E.exf", "exf 1");
  WriteAll(dir_ / "E.txt", "txt 1");
  ASSERT_EQ(ReplaceFile(disk_, Path("E.exf"), "exf 2", true), "");
  ASSERT_EQ(ReplaceFile(disk_, Path("E.txt"), "txt 2", true), "");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "exf 1");
  EXPECT_EQ(ReadAll(dir_ / "E.txt.BAK"), "txt 1");
  // BackupNameOf appends .BAK to the whole name instead of replacing the extension. That is why
  // E.exf and E.txt get separate backups, and why a name with no extension gets a backup too.
  EXPECT_EQ(BackupNameOf("/a/12345.exf"), "/a/12345.exf.BAK");
  EXPECT_EQ(BackupNameOf("/a/NewExf00"), "/a/NewExf00.BAK");
}

// The same rule gives E.BAK.BAK here, so the version read from E.BAK survives as its backup.
TEST_F(FileReplaceTest, SavingABackupFileKeepsIt) {
  WriteAll(dir_ / "E.BAK", "kept version");
  ASSERT_EQ(ReplaceFile(disk_, Path("E.BAK"), "edited", true), "");
  EXPECT_EQ(ReadAll(dir_ / "E.BAK"), "edited");
  EXPECT_EQ(ReadAll(dir_ / "E.BAK.BAK"), "kept version");
}

// A failure at any step of writing the temporary file leaves the file, its backup and the folder
// as they were, and says why.
struct StepFailure {
  const char* name;
  FileStep step;
  int occurrence;
  bool backup;
};

// occurrence picks which call of the step fails, counting from 1. The last two rows repeat a
// failed write and a failed rename with no backup requested.
class FailedWrite : public FileReplaceTest, public ::testing::WithParamInterface<StepFailure> {};

TEST_P(FailedWrite, LeavesTheFileAndItsBackupAsTheyWere) {
  WriteAll(dir_ / "E.exf", "old");
  WriteAll(dir_ / "E.exf.BAK", "older");
  // Taken before the save, so a temporary file left behind would show up as an extra name.
  const auto before = Names();
  disk_.FailAt(GetParam().step, GetParam().occurrence, "Input/output error");
  const std::string error = ReplaceFile(disk_, Path("E.exf"), std::string(100000, 'x'), GetParam().backup);
  EXPECT_NE(error.find("Input/output error"), std::string::npos) << error;
  EXPECT_NE(error.find("E.exf"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "old");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "older");
  EXPECT_EQ(Names(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedWrite,
    ::testing::Values(StepFailure{"CreateTemporary", FileStep::CreateNew, 1, true},
                      StepFailure{"Write", FileStep::Write, 1, true},
                      StepFailure{"Flush", FileStep::Sync, 1, true},
                      StepFailure{"KeepMode", FileStep::CopyMode, 1, true},
                      StepFailure{"Close", FileStep::Close, 1, true},
                      StepFailure{"RenameOverTheFile", FileStep::Rename, 1, true},
                      StepFailure{"WriteNoBackup", FileStep::Write, 1, false},
                      StepFailure{"RenameNoBackup", FileStep::Rename, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReplaceTest, AFullDiskLeavesTheFileAndItsBackupAsTheyWere) {
  for (const bool backup : {true, false}) {
    WriteAll(dir_ / "E.exf", "old");
    WriteAll(dir_ / "E.exf.BAK", "older");
    // 4096 bytes is far below the 100000 being written, so the write runs out of space. Heal lifts
    // the limit before the loop tries the other backup setting.
    disk_.SetDiskSpace(4096);
    const std::string error = ReplaceFile(disk_, Path("E.exf"), std::string(100000, 'x'), backup);
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_EQ(ReadAll(dir_ / "E.exf"), "old");
    EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "older");
    EXPECT_EQ(Names(), (std::set<std::string>{"E.exf", "E.exf.BAK"}));
    disk_.Heal();
  }
}

// On a file system without hard links the file itself is moved to its backup; every step that
// fails is undone.
class WithoutHardLinks : public FileReplaceTest, public ::testing::WithParamInterface<int> {};

// Failing the first Link step makes ReplaceFile work without hard links. The outcome must match
// the hard-link case: the new content in place and the previous version as the backup.
TEST_F(FileReplaceTest, WithoutHardLinksTheFileIsMovedToItsBackup) {
  WriteAll(dir_ / "E.exf", "old");
  WriteAll(dir_ / "E.exf.BAK", "older");
  disk_.FailAt(FileStep::Link, 1, "Operation not permitted");
  ASSERT_EQ(ReplaceFile(disk_, Path("E.exf"), "new", true), "");
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "new");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "old");
  EXPECT_EQ(Names(), (std::set<std::string>{"E.exf", "E.exf.BAK"}));
}

// The parameter picks which Rename call fails after Link has been refused. Whichever it is, the
// save must report an error, and the folder must be back to its two files with their old bytes.
TEST_P(WithoutHardLinks, AFailedRenameIsUndone) {
  WriteAll(dir_ / "E.exf", "old");
  WriteAll(dir_ / "E.exf.BAK", "older");
  disk_.FailAt(FileStep::Link, 1, "Operation not permitted");
  disk_.FailAt(FileStep::Rename, GetParam(), "Input/output error");
  EXPECT_NE(ReplaceFile(disk_, Path("E.exf"), "new", true), "");
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "old");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "older");
  EXPECT_EQ(Names(), (std::set<std::string>{"E.exf", "E.exf.BAK"}));
}

// 1: the older backup steps aside, 2: the file becomes the backup, 3: the new text takes its place.
INSTANTIATE_TEST_SUITE_P(Renames, WithoutHardLinks, ::testing::Values(1, 2, 3));

// When the previous version cannot take the backup name, the save still succeeds and says so.
// E.exf holds the new text, and E.exf.BAK keeps the older one.
TEST_F(FileReplaceTest, ABackupThatCannotBeReplacedIsReportedAndTheVersionKept) {
  WriteAll(dir_ / "E.exf", "old");
  WriteAll(dir_ / "E.exf.BAK", "older");
  disk_.FailAt(FileStep::Rename, 2, "Input/output error");  // the second name of "old" to E.exf.BAK
  const std::string error = ReplaceFile(disk_, Path("E.exf"), "new", true);
  EXPECT_NE(error.find("was saved"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(dir_ / "E.exf"), "new");
  EXPECT_EQ(ReadAll(dir_ / "E.exf.BAK"), "older");
  // The previous version is still on disk under the name the message gives.
  bool kept = false;
  // Every name other than the file and its backup must appear in the message, and the file under
  // it is expected to hold the previous version.
  for (const auto& name : Names())
    if (name != "E.exf" && name != "E.exf.BAK") {
      kept = ReadAll(dir_ / name) == "old";
      EXPECT_NE(error.find(name), std::string::npos) << error;
    }
  EXPECT_TRUE(kept);
}

// link.exf points by absolute path to middle.exf, which points relatively to real/E.exf. The
// relative target is resolved from the link's own folder. Both links must survive, and the backup
// lands beside the real file.
TEST_F(FileReplaceTest, SavingThroughALinkWritesTheFileItPointsTo) {
  fs::create_directories(dir_ / "real");
  WriteAll(dir_ / "real" / "E.exf", "old");
  fs::create_symlink("real/E.exf", dir_ / "middle.exf");          // relative
  fs::create_symlink(dir_ / "middle.exf", dir_ / "link.exf");    // absolute, to another link
  ASSERT_EQ(ReplaceFile(disk_, Path("link.exf"), "new", true), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.exf"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "middle.exf"));
  EXPECT_EQ(ReadAll(dir_ / "real" / "E.exf"), "new");
  EXPECT_EQ(ReadAll(dir_ / "real" / "E.exf.BAK"), "old");
  EXPECT_FALSE(fs::exists(dir_ / "link.exf.BAK"));
}

TEST_F(FileReplaceTest, ADanglingLinkGetsItsFile) {
  fs::create_symlink("made.exf", dir_ / "link.exf");
  ASSERT_EQ(ReplaceFile(disk_, Path("link.exf"), "new", true), "");
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.exf"));
  EXPECT_EQ(ReadAll(dir_ / "made.exf"), "new");
}

TEST_F(FileReplaceTest, LinksInACircleAreRefused) {
  fs::create_symlink("b.exf", dir_ / "a.exf");
  fs::create_symlink("a.exf", dir_ / "b.exf");
  EXPECT_NE(ReplaceFile(disk_, Path("a.exf"), "new", true).find("symbolic links"), std::string::npos);
  EXPECT_EQ(Names(), (std::set<std::string>{"a.exf", "b.exf"}));
}

// The first permission set leaves the owner without write permission, yet the file is still
// replaced and keeps exactly those bits.
TEST_F(FileReplaceTest, TheFilesPermissionsAreKept) {
  for (const auto perms : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                           fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read}) {
    WriteAll(dir_ / "E.exf", "old");
    fs::permissions(dir_ / "E.exf", perms);
    ASSERT_EQ(ReplaceFile(disk_, Path("E.exf"), "new", true), "");
    EXPECT_EQ(ReadAll(dir_ / "E.exf"), "new");
    EXPECT_EQ(fs::status(dir_ / "E.exf").permissions(), perms);
    // Full owner rights go back on the file and on its backup, either of which may carry the
    // tested bits. This lets the next round and TearDown overwrite and remove them.
    fs::permissions(dir_ / "E.exf", fs::perms::owner_all);
    fs::permissions(dir_ / "E.exf.BAK", fs::perms::owner_all);
    fs::remove(dir_ / "E.exf");
  }
}

TEST_F(FileReplaceTest, AFolderIsNotReplaced) {
  fs::create_directories(dir_ / "E.exf");
  EXPECT_NE(ReplaceFile(disk_, Path("E.exf"), "new", true).find("not a regular file"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir_ / "E.exf"));
  // No CreateNew step was counted, so the folder is refused before any temporary file is made.
  EXPECT_EQ(disk_.Count(FileStep::CreateNew), 0);
}

// Temporary names take the form .E.exf.~newN. With ~new0 taken, the next number is used, and the
// new file starts empty. A second CreateNew on the path it made must fail with a reason.
TEST_F(FileReplaceTest, ATemporaryFileNeverTakesAnExistingName) {
  WriteAll(dir_ / ".E.exf.~new0", "someone's");
  std::string error;
  const std::string temporary = NewTemporaryFile(disk_, Path("E.exf"), error);
  ASSERT_EQ(error, "");
  EXPECT_EQ(temporary, Path(".E.exf.~new1"));
  EXPECT_EQ(ReadAll(temporary), "");
  EXPECT_EQ(ReadAll(dir_ / ".E.exf.~new0"), "someone's");
  std::string reason;
  EXPECT_LT(disk_.CreateNew(temporary, reason), 0);  // never opens a file that exists
  EXPECT_FALSE(reason.empty());
}

}  // namespace
}  // namespace quillet
