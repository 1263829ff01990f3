// The folder "LEXFOR HELP" written from the real manuals: a new build takes the place of the old
// folder only when it is complete, and a failed one leaves the old folder and nothing else.
#include "help/lexfor_help_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/faulty_file_system.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/keyword_store.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

const KeywordCodes& Keywords() {
  static const KeywordCodes keywords = [] {
    std::string error;
    const auto store = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error);
    EXPECT_TRUE(store) << error;
    return store ? KeywordCodesFromStore(*store) : KeywordCodes();
  }();
  return keywords;
}

std::string Docs() { return testing::ExforDir() + "/docs"; }

// Every file of a folder with its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[entry.path().filename().string()] = bytes.str();
  }
  return files;
}

// A folder built before, with a page of its own that a new build would not write.
fs::path EarlierHelp(const std::string& dir) {
  const fs::path out = fs::path(dir) / "LEXFOR HELP";
  const LexforHelpFolderResult first = WriteLexforHelpFolder(Docs(), out.string(), Keywords());
  EXPECT_TRUE(first.ok) << first.error;
  std::ofstream(out / "earlier.htm") << "the earlier build";
  return out;
}

void ExpectNothingLeftBeside(const fs::path& out) {
  EXPECT_FALSE(fs::exists(out.string() + ".part"));
  EXPECT_FALSE(fs::exists(out.string() + ".old"));
}

TEST(LexforHelpFolderTest, ANewBuildReplacesTheFolderWhole) {
  const fs::path out = EarlierHelp(testing::MakeTempDir());
  // What a build that was killed left behind.
  fs::create_directories(out.string() + ".part");
  std::ofstream(out.string() + ".part/index.htm") << "half";
  const LexforHelpFolderResult result = WriteLexforHelpFolder(Docs(), out.string(), Keywords());
  ASSERT_TRUE(result.ok) << result.error;
  const auto files = Contents(out);
  EXPECT_EQ(files.count("earlier.htm"), 0u);
  EXPECT_EQ(files.size(), result.figures.pages);
  EXPECT_NE(files.at("index.htm").find("LEXFOR"), std::string::npos);
  ExpectNothingLeftBeside(out);
}

// Each step of a new build that can fail: the disk fills up while pages are written, a page cannot
// be made or closed, the old folder cannot be moved aside, the new one cannot be moved in.
struct FailureCase {
  const char* name;
  void (*arrange)(FaultyFileSystem& fs);
};

class LexforHelpFolderFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LexforHelpFolderFailureTest, TheEarlierHelpStaysAsItWasAndNothingIsLeft) {
  const fs::path out = EarlierHelp(testing::MakeTempDir());
  const auto before = Contents(out);
  FaultyFileSystem faulty;
  GetParam().arrange(faulty);
  const LexforHelpFolderResult result = WriteLexforHelpFolder(Docs(), out.string(), Keywords(), faulty);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(Contents(out), before);
  ExpectNothingLeftBeside(out);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LexforHelpFolderFailureTest,
    ::testing::Values(FailureCase{"DiskFullAfter64Pages", [](FaultyFileSystem& fs) { fs.FailAt(FileStep::Write, 65, "No space left on device"); }},
                      FailureCase{"DiskFullMidPage", [](FaultyFileSystem& fs) { fs.SetDiskSpace(300000); }},
                      FailureCase{"PageNotCreated", [](FaultyFileSystem& fs) { fs.FailAt(FileStep::CreateNew, 10); }},
                      FailureCase{"PageNotClosed", [](FaultyFileSystem& fs) { fs.FailAt(FileStep::Close, 3); }},
                      FailureCase{"OldFolderNotMoved", [](FaultyFileSystem& fs) { fs.FailAt(FileStep::Rename, 1); }},
                      FailureCase{"NewFolderNotMovedIn", [](FaultyFileSystem& fs) { fs.FailAt(FileStep::Rename, 2); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LexforHelpFolderTest, AFailedFirstBuildLeavesNoFolder) {
  const fs::path out = fs::path(testing::MakeTempDir()) / "LEXFOR HELP";
  FaultyFileSystem faulty;
  faulty.SetDiskSpace(300000);
  const LexforHelpFolderResult result = WriteLexforHelpFolder(Docs(), out.string(), Keywords(), faulty);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("No space left on device"), std::string::npos) << result.error;
  EXPECT_FALSE(fs::exists(out));
  ExpectNothingLeftBeside(out);
}

TEST(LexforHelpFolderTest, AFileInThePlaceOfTheFolderIsLeftAlone) {
  const fs::path out = fs::path(testing::MakeTempDir()) / "LEXFOR HELP";
  std::ofstream(out) << "a file";
  const LexforHelpFolderResult result = WriteLexforHelpFolder(Docs(), out.string(), Keywords());
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, out.string() + " is not a folder.");
  EXPECT_TRUE(fs::is_regular_file(out));
  ExpectNothingLeftBeside(out);
}

}  // namespace
}  // namespace quillet
