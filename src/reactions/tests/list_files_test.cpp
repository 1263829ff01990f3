// The subfield list files: loading, the blocks of "allSF3.txt" and the search of a flat list.
#include "reactions/list_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Fixture for the list-file tests: each test gets its own folder under the system temp directory
// and a fresh ListFileStore, and both go away after the test.
class ListFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so separate tests and concurrent
    // runs never write into the same folder.
    dir_ = fs::temp_directory_path() / ("quillet_list_files_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  // remove_all also deletes anything a test created there, including the directory that one test
  // makes in place of a list file.
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, so "\r\n" endings reach the loader as they are and
    // its handling of them is what gets tested.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string Dir() const { return dir_.string(); }

  fs::path dir_;
  ListFileStore store;
};

TEST_F(ListFileTest, LoadsLinesAsTheyAre) {
  // Only the line ending is removed: the brackets and the spaces around "SEC" stay in the loaded
  // line.
  Write("allSF5.txt", "PAR\r\n(CUM)\r\n  SEC  \r\n");
  ASSERT_TRUE(store.LoadListFile(Dir(), kBranchListFile));
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"PAR", "(CUM)", "  SEC  "}));
  // After FreeListFile the store reports nothing loaded and holds no lines.
  store.FreeListFile();
  EXPECT_FALSE(store.Loaded());
  EXPECT_TRUE(store.Lines().empty());
}

TEST_F(ListFileTest, MissingOrUnreadableFileLoadsNothing) {
  Write("allSF6.txt", "SIG\n");
  // A failed load after a good one leaves the store unloaded, so the earlier list is not kept.
  ASSERT_TRUE(store.LoadListFile(Dir(), kParameterListFile));
  EXPECT_FALSE(store.LoadListFile(Dir(), kModifierListFile));
  EXPECT_FALSE(store.Loaded());
  // A directory named like the list file cannot be read as one, so loading fails as it does for a
  // missing file.
  fs::create_directories(dir_ / "allSF8.txt");
  EXPECT_FALSE(store.LoadListFile(Dir(), kModifierListFile));
  EXPECT_TRUE(store.Lines().empty());
}

TEST_F(ListFileTest, FindsBlocks) {
  // Headers are "*-" followed by the particle code. A block is the lines after its header, up to
  // the next header or the end of the file.
  Write("allSF3.txt", "*-N\nEL\nINL\n*-P\nP\nN+P\n*-A\n");
  ASSERT_TRUE(store.LoadListFile(Dir(), kProcessListFile));
  struct Case {
    const char* code;
    int first;
    int last;
    std::vector<std::string> lines;
  };
  // first is the index of the header line and last is the index of the block's last line. For "N"
  // the header is at 0 and the lines EL and INL end at 2.
  const std::vector<Case> cases = {
      {"N", 0, 2, {"EL", "INL"}},
      {"P", 3, 5, {"P", "N+P"}},
      {"A", 6, 6, {}},    // a header on the last line: an empty block
      {"G", -1, 77, {}},  // no header: lastLine unchanged
      {"", -1, 77, {}},
  };
  for (const Case& c : cases) {
    // 77 is a marker value: when no header matches, FindBlock returns -1 and leaves this argument
    // untouched.
    int last = 77;
    EXPECT_EQ(store.FindBlock(c.code, last), c.first) << c.code;
    EXPECT_EQ(last, c.last) << c.code;
    EXPECT_EQ(store.BlockLines(c.code), c.lines) << c.code;
  }
}

TEST_F(ListFileTest, LastBlockRunsToTheEndAndHeadersCompareExactly) {
  // "*-N " with a trailing space is not the header of "N", so the match is the second line. "X*-Y"
  // is no header, yet it still ends the N block.
  Write("allSF3.txt", "*-N \n*-N\nEL\nX*-Y\n*-D\nN\nP\n");
  ASSERT_TRUE(store.LoadListFile(Dir(), kProcessListFile));
  int last = 0;
  EXPECT_EQ(store.FindBlock("N", last), 1);
  EXPECT_EQ(last, 2);  // a line holding "*-" anywhere ends the block
  EXPECT_EQ(store.FindBlock("D", last), 4);
  // "D" is the last block, so it runs to index 6, the last line of the file.
  EXPECT_EQ(last, 6);
  EXPECT_EQ(store.BlockLines("D"), (std::vector<std::string>{"N", "P"}));
}

TEST_F(ListFileTest, SearchUsesTheUpperCaseText) {
  // The match keeps SIG and SIG/RAT in file order. It drops DA and DA/DE.
  Write("allSF6.txt", "SIG\nDA\nSIG/RAT\nDA/DE\n");
  ASSERT_TRUE(store.LoadListFile(Dir(), kParameterListFile));
  ListSearchResult result = SearchListFile(store, "sig");
  EXPECT_EQ(result.SearchText, "SIG");
  EXPECT_EQ(result.Items, (std::vector<std::string>{"SIG", "SIG/RAT"}));
  // When something matches, the first item is selected and selecting is enabled. With no match,
  // Selected is -1 and selecting is disabled.
  EXPECT_EQ(result.Selected, 0);
  EXPECT_TRUE(result.SelectEnabled);

  // An empty search text keeps every line of the list.
  result = SearchListFile(store, "");
  EXPECT_EQ(result.Items.size(), 4u);

  result = SearchListFile(store, "xyz");
  EXPECT_TRUE(result.Items.empty());
  EXPECT_EQ(result.Selected, -1);
  EXPECT_FALSE(result.SelectEnabled);
}

TEST_F(ListFileTest, SearchOfAListThatDidNotLoad) {
  // Nothing was written into the folder, so the load fails.
  EXPECT_FALSE(store.LoadListFile(Dir(), kBranchListFile));
  const ListSearchResult result = SearchListFile(store, "par");
  // When the list did not load, the search text comes back as typed, still lower case, and no
  // items are offered.
  EXPECT_EQ(result.SearchText, "par");
  EXPECT_TRUE(result.Items.empty());
  EXPECT_FALSE(result.SelectEnabled);
}

}  // namespace
}  // namespace quillet
