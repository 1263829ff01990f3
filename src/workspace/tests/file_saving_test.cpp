#include "workspace/file_saving.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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
    dir_ = fs::temp_directory_path() / ("quillet_saving_" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FileSavingTest, PreviousVersionBecomesTheBackup) {
  const fs::path file = dir_ / "12345.exf";
  std::ofstream(file, std::ios::binary) << "old\n";
  std::ofstream(dir_ / "12345.BAK", std::ios::binary) << "older\n";
  ASSERT_EQ(SaveLinesWithBackup(file.string(), {"ENTRY", "ENDENTRY"}, true), "");
  EXPECT_EQ(ReadAll(file), "ENTRY\r\nENDENTRY\r\n");
  EXPECT_EQ(ReadAll(dir_ / "12345.BAK"), "old\n");
}

TEST_F(FileSavingTest, NoBackupWhenSwitchedOffOrNoFileYet) {
  const fs::path file = dir_ / "NewExf00";
  ASSERT_EQ(SaveLinesWithBackup(file.string(), {"A"}, true), "");
  EXPECT_FALSE(fs::exists(dir_ / "NewExf00.BAK"));
  ASSERT_EQ(SaveLinesWithBackup(file.string(), {"B"}, false), "");
  EXPECT_FALSE(fs::exists(dir_ / "NewExf00.BAK"));
  EXPECT_EQ(ReadAll(file), "B\r\n");
}

TEST_F(FileSavingTest, FailedWriteKeepsThePreviousVersion) {
  const fs::path file = dir_ / "sub" / "x.exf";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << "kept\n";
  fs::permissions(file.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string error = SaveLinesWithBackup(file.string(), {"new"}, true);
  fs::permissions(file.parent_path(), fs::perms::owner_all);
  if (geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
  EXPECT_NE(error, "");
  EXPECT_EQ(ReadAll(file), "kept\n");
}

TEST(BackupNameTest, ExtensionBecomesBak) {
  EXPECT_EQ(BackupNameOf("/a/12345.exf"), "/a/12345.BAK");
  EXPECT_EQ(BackupNameOf("/a/NewExf00"), "/a/NewExf00.BAK");
  EXPECT_EQ(BackupNameOf("/a.b/x.txt"), "/a.b/x.BAK");
}

TEST(ExpandTabsForSavingTest, OnlyTabbedLinesAreRewritten) {
  MemoryLines lines({"EN\t1.0", "plain", "\t"});
  ExpandTabsForSaving(lines);
  EXPECT_EQ(lines.Lines(), (std::vector<std::string>{"EN         1.0", "plain", std::string(11, ' ')}));
  EXPECT_TRUE(lines.RedrawOn());
}

}  // namespace
}  // namespace quillet
