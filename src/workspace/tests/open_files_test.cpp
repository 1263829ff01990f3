/*
 * Tests the bookkeeping for open pages and recently used files. OpenFileTable holds one slot per
 * page and closes up on Remove, so later slots shift down by one; it also reports when a further
 * open should be refused. RecentFiles keeps at most eight names, newest first, without repeats.
 * FindOpenFile recognises a file that is open under another path, and further helpers split paths
 * and number the names of new empty files.
 */
#include "workspace/open_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace quillet {
namespace {

TEST(OpenFileTableTest, SlotsFollowPagesAndHoldFiftyAtMost) {
  OpenFileTable table;
  // The table fills to kMaxOpenFiles and refuses one more. Removing one slot leaves a count of 49,
  // so the table holds fifty.
  for (std::size_t i = 0; i < kMaxOpenFiles; ++i) EXPECT_TRUE(table.Add({"/f" + std::to_string(i), FileKind::Opened}));
  EXPECT_FALSE(table.Add({"/one-too-many", FileKind::Opened}));
  EXPECT_TRUE(table.OverOpenThreshold());
  // Removing slot 1 shifts every later entry down: "/f2" moves from slot 2 to slot 1, and "/f1"
  // can no longer be found.
  table.Remove(1);
  EXPECT_EQ(table.Count(), 49);
  EXPECT_EQ(table[1].name, "/f2");
  EXPECT_EQ(table.Find("/f2"), 1);
  EXPECT_EQ(table.Find("/f1"), -1);
  // FindOther skips the slot it is given, so the only "/f2", which sits in slot 1, is not
  // reported.
  EXPECT_EQ(table.FindOther("/f2", 1), -1);
}

TEST(OpenFileTableTest, RefusalThresholdIsAboveFortyEight) {
  OpenFileTable table;
  // Exactly kOpenRefusalThreshold entries stay under the threshold. Adding "/f48" as one more
  // entry crosses it.
  for (int i = 0; i < kOpenRefusalThreshold; ++i) table.Add({"/f" + std::to_string(i)});
  EXPECT_FALSE(table.OverOpenThreshold());
  table.Add({"/f48"});
  EXPECT_TRUE(table.OverOpenThreshold());
}

struct RecentCase {
  std::vector<std::string> before;
  std::string added;
  std::vector<std::string> after;
};

class RecentFilesTest : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentFilesTest, NewestFirstEightAtMostNoDuplicates) {
  RecentFiles recent(GetParam().before);
  recent.Add(GetParam().added);
  EXPECT_EQ(recent.Names(), GetParam().after);
}

// Adding a name already in the list moves it to the front. A ninth new name pushes out the oldest,
// "/8". Re-adding "/8" only rotates it to the front, so nothing is dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentFilesTest,
    ::testing::Values(RecentCase{{}, "/a", {"/a"}}, RecentCase{{"/a"}, "/b", {"/b", "/a"}},
                      RecentCase{{"/a", "/b", "/c"}, "/b", {"/b", "/a", "/c"}},
                      RecentCase{{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
                                 "/9",
                                 {"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}},
                      RecentCase{{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"},
                                 "/8",
                                 {"/8", "/1", "/2", "/3", "/4", "/5", "/6", "/7"}}));

TEST(RecentFilesTest, ReopenRemovesTheName) {
  RecentFiles recent({"/a", "/b"});
  recent.Remove("/a");
  EXPECT_EQ(recent.Names(), (std::vector<std::string>{"/b"}));
}

TEST(FindOpenFileTest, TheSameFileUnderAnotherNameIsFound) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("quillet_open_files_" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "E.exf") << "x";
  std::ofstream(dir / "F.exf") << "y";
  // Both links point at E.exf. Finding either one in slot 1 shows that the lookup compares the
  // files themselves, not their path strings.
  fs::create_symlink(dir / "E.exf", dir / "link.exf");
  fs::create_hard_link(dir / "E.exf", dir / "second.exf");
  OpenFileTable table;
  table.Add({(dir / "F.exf").string()});
  table.Add({(dir / "E.exf").string()});
  FileSystem& disk = RealFileSystem();
  // The third argument is a slot to leave out of the search; -1 leaves none out.
  EXPECT_EQ(FindOpenFile(table, (dir / "E.exf").string(), -1, disk), 1);
  EXPECT_EQ(FindOpenFile(table, (dir / "link.exf").string(), -1, disk), 1);
  EXPECT_EQ(FindOpenFile(table, (dir / "second.exf").string(), -1, disk), 1);
  EXPECT_EQ(FindOpenFile(table, (dir / "link.exf").string(), 1, disk), -1);  // the page's own file
  // A path with no file on disk matches no slot.
  EXPECT_EQ(FindOpenFile(table, (dir / "new.exf").string(), -1, disk), -1);
  fs::remove_all(dir);
}

TEST(FindOpenFileTest, TheRefusalNamesTheFile) {
  EXPECT_EQ(OpenInAnotherPageMessage("/w/12345.exf"), "File /w/12345.exf is open in another page. Close that page first.");
}

TEST(PathsTest, FoldersAndNames) {
  // The folder keeps its trailing slash, so joining it with FileNameOf gives back the full path.
  EXPECT_EQ(FolderOf("/home/u/12345.exf"), "/home/u/");
  EXPECT_EQ(FileNameOf("/home/u/12345.exf"), "12345.exf");
}

TEST(NextEmptyFileNameTest, NumbersOnAndSkipsFilesThatExist) {
  std::set<std::string> existing = {"/w/NewExf01"};
  int counter = 0;
  auto exists = [&](const std::string& name) { return existing.count(name) != 0; };
  // The counter starts the search and ends one past the name it returned. From 0, NewExf00 is free
  // and the counter becomes 1. The next call skips the existing NewExf01, returns NewExf02 and
  // leaves the counter at 3. A trailing slash on the folder is not doubled, and after 99 the
  // number simply grows to three digits.
  EXPECT_EQ(NextEmptyFileName("/w", counter, exists), "/w/NewExf00");
  EXPECT_EQ(counter, 1);
  EXPECT_EQ(NextEmptyFileName("/w/", counter, exists), "/w/NewExf02");
  EXPECT_EQ(counter, 3);
  counter = 99;
  EXPECT_EQ(NextEmptyFileName("/w", counter, exists), "/w/NewExf99");
  EXPECT_EQ(NextEmptyFileName("/w", counter, exists), "/w/NewExf100");
}

}  // namespace
}  // namespace quillet
