/*
 * Exercises SaveLinesWithBackup on a temporary folder. Lines are written with CRLF endings. The
 * file being replaced becomes a ".BAK" beside it only when a backup is asked for and the file
 * already existed. A write that fails part way leaves the old file, the old backup and nothing
 * else in the folder. ExpandTabsForSaving rewrites only the lines that hold a tab and switches
 * redraw on.
 */
#include "workspace/file_saving.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/faulty_file_system.h"
#include "core/memory_lines.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FileSavingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps two runs from sharing a folder; TearDown deletes the
    // folder with everything in it.
    dir_ = fs::temp_directory_path() / ("quillet_saving_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FileSavingTest, PreviousVersionBecomesTheBackup) {
  const fs::path file = dir_ / "12345.exf";
  std::ofstream(file, std::ios::binary) << "old\n";
  std::ofstream(dir_ / "12345.exf.BAK", std::ios::binary) << "older\n";
  // An empty string means success; any failure comes back as message text.
  ASSERT_EQ(SaveLinesWithBackup(RealFileSystem(), file.string(), {"ENTRY", "ENDENTRY"}, true), "");
  EXPECT_EQ(ReadAll(file), "ENTRY\r\nENDENTRY\r\n");
  EXPECT_EQ(ReadAll(dir_ / "12345.exf.BAK"), "old\n");
}

TEST_F(FileSavingTest, NoBackupWhenSwitchedOffOrNoFileYet) {
  const fs::path file = dir_ / "NewExf00";
  ASSERT_EQ(SaveLinesWithBackup(RealFileSystem(), file.string(), {"A"}, true), "");
  EXPECT_FALSE(fs::exists(dir_ / "NewExf00.BAK"));
  // With backups switched off, the second save replaces the content but still creates no backup.
  ASSERT_EQ(SaveLinesWithBackup(RealFileSystem(), file.string(), {"B"}, false), "");
  EXPECT_FALSE(fs::exists(dir_ / "NewExf00.BAK"));
  EXPECT_EQ(ReadAll(file), "B\r\n");
}

TEST_F(FileSavingTest, FailedWriteKeepsThePreviousVersion) {
  const fs::path file = dir_ / "x.exf";
  std::ofstream(file, std::ios::binary) << "kept\n";
  std::ofstream(dir_ / "x.exf.BAK", std::ios::binary) << "older\n";
  FaultyFileSystem disk;
  disk.SetDiskSpace(3);  // the disk fills up in the middle of the first line
  const std::string error = SaveLinesWithBackup(disk, file.string(), {"new", "lines"}, true);
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  EXPECT_EQ(ReadAll(file), "kept\n");
  EXPECT_EQ(ReadAll(dir_ / "x.exf.BAK"), "older\n");
  // Exactly two entries remain, the file and its backup, so the failed save left no partial or
  // temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST(ExpandTabsForSavingTest, OnlyTabbedLinesAreRewritten) {
  MemoryLines lines({"EN\t1.0", "plain", "\t"});
  ExpandTabsForSaving(lines);
  // A tab pads out to column 12. "EN" fills two columns, so nine blanks follow it, and a lone tab
  // becomes eleven blanks.
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"EN         1.0", "plain", std::string(11, ' ')}));
  EXPECT_TRUE(lines.RedrawOn());
}

}  // namespace
}  // namespace quillet
