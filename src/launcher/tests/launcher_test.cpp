/*
 * Checks the launcher's helpers against fixed expectations: the fault text and exit status for
 * each error number, the banner's wording and ending, the argument list handed to the shell, and
 * FindBatchFile in a real folder tree. Each lookup case gets its own tree under the temporary
 * folder, holding "cwd", "A" and "B", and the process runs inside "cwd" until TearDown. Place puts
 * the wanted entries, RealPath turns the case's PATH into real folders, and the found path and
 * error number are compared with the case.
 */
#include "launcher/launcher.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace quillet {
namespace {

namespace fs = std::filesystem;

// Code is the expected hexadecimal text, padded to four digits but not cut: 0x2AF gives "02AF",
// 0x1ABCD gives "1ABCD". Status is 1 for ENOENT, 2 for ENOMEM and -1 for every other error listed.
struct FaultCase {
  int Error;
  const char* Code;
  int Status;
};

class LauncherFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LauncherFault, TextAndStatus) {
  const FaultCase& c = GetParam();
  // The whole text is compared, so anything after the code, even a line break, fails the case.
  EXPECT_EQ(LauncherFaultText(c.Error), std::string(" Fault.\n Error code: ") + c.Code);
  EXPECT_EQ(LauncherFaultStatus(c.Error), c.Status);
}

INSTANTIATE_TEST_SUITE_P(Errors, LauncherFault,
                         ::testing::Values(FaultCase{ENOENT, "0002", 1}, FaultCase{ENOMEM, "000C", 2},
                                           FaultCase{EACCES, "000D", -1}, FaultCase{ENOEXEC, "0008", -1},
                                           FaultCase{E2BIG, "0007", -1}, FaultCase{EPERM, "0001", -1},
                                           FaultCase{0x2AF, "02AF", -1}, FaultCase{0x1ABCD, "1ABCD", -1}));

TEST(LauncherBanner, HasTheLinesInOrderAndEndsWithoutLineBreak) {
  const std::string banner(kLauncherBanner);
  // rfind from position 0 returns 0 only when the banner begins with this text.
  EXPECT_EQ(banner.rfind("\nRunning a batch file in privileged regime\nFor project: Quillet\n", 0), 0u);
  EXPECT_NE(banner.find("\n\n\nFile \"A.BAT\" will be running!\n\nPause..."), std::string::npos);
  // The banner must end at the last "." of "Pause..." with no line break, since privrun writes
  // that break itself after the key.
  EXPECT_EQ(banner.back(), '.');
}

TEST(LauncherArguments, ShellGetsTheBatchFileAndOneEmptyArgument) {
  const auto args = BatchShellArguments("dir/a.bat");
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0], "sh");
  EXPECT_EQ(args[1], "dir/a.bat");
  EXPECT_EQ(args[2], "");
}

// What lies where in a lookup: the current folder and two folders "A" and "B".
enum class Entry { None, File, Folder, UpperCaseFile };

// One lookup: which entry each of the three folders holds, the PATH value, and the path and error
// number FindBatchFile must give.
struct LookupCase {
  const char* Name;
  Entry InCwd;
  Entry InA;
  Entry InB;
  std::optional<std::string> Path;  // with "A" and "B" standing for the two folders; unset: no PATH
  std::string Expected;             // "./a.bat", "A" or "B" (that folder's file), or "" for none
  int ExpectedError;
};

class BatchLookupTest : public ::testing::TestWithParam<LookupCase> {
 protected:
  // saved_ is taken before the folder change so TearDown can go back. The pid and the counter keep
  // the trees of parallel test processes and of successive cases apart.
  void SetUp() override {
    saved_ = fs::current_path();
    root_ = fs::temp_directory_path() / ("quillet-lookup-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(counter_++));
    fs::create_directories(root_ / "cwd");
    fs::create_directories(root_ / "A");
    fs::create_directories(root_ / "B");
    // FindBatchFile looks in the process's current folder, so the case runs inside "cwd".
    fs::current_path(root_ / "cwd");
  }
  void TearDown() override {
    // The old folder is restored before the tree is removed, so the process is not left in a
    // deleted folder.
    fs::current_path(saved_);
    fs::remove_all(root_);
  }

  void Place(const fs::path& folder, Entry entry) {
    switch (entry) {
      case Entry::None: break;
      // The stream is a temporary, so the file is written and closed before the lookup starts.
      case Entry::File: std::ofstream(folder / "a.bat") << "exit 0\n"; break;
      case Entry::Folder: fs::create_directory(folder / "a.bat"); break;
      case Entry::UpperCaseFile: std::ofstream(folder / "A.BAT") << "exit 0\n"; break;
    }
  }

  // Replaces every "A" and "B" that stands alone between colons by the real folder.
  std::string RealPath(const std::string& path) const {
    std::string out;
    std::size_t start = 0;
    for (;;) {
      // When no colon is left, colon - start wraps around, and substr simply takes the rest of the
      // text. Empty parts stay empty: "/nonexistent::A" gives "/nonexistent", "" and the real A,
      // joined by the same colons.
      const auto colon = path.find(':', start);
      const std::string part = path.substr(start, colon - start);
      out += (part == "A" || part == "B") ? (root_ / part).string() : part;
      if (colon == std::string::npos) break;
      out += ':';
      start = colon + 1;
    }
    return out;
  }

  fs::path saved_;
  fs::path root_;
  // Shared by all cases of the fixture, so each SetUp gets a new number.
  static inline int counter_ = 0;
};

TEST_P(BatchLookupTest, FindsTheFirstUsableFile) {
  const LookupCase& c = GetParam();
  Place(root_ / "cwd", c.InCwd);
  Place(root_ / "A", c.InA);
  Place(root_ / "B", c.InB);
  // An unset Path becomes a null pointer, as getenv gives when PATH is missing.
  const std::optional<std::string> path = c.Path ? std::optional(RealPath(*c.Path)) : std::nullopt;

  const BatchLookup found = FindBatchFile("a.bat", path ? path->c_str() : nullptr);

  std::string expected = c.Expected;
  // "./a.bat" is compared as written, so a hit in the current folder must come back in that
  // relative form.
  if (expected == "A" || expected == "B") expected = (root_ / expected / "a.bat").string();
  EXPECT_EQ(found.Path, expected);
  EXPECT_EQ(found.Error, c.ExpectedError);
}

// The case names become the test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Places, BatchLookupTest,
    ::testing::Values(
        LookupCase{"OnlyInCwd", Entry::File, Entry::None, Entry::None, "A:B", "./a.bat", 0},
        LookupCase{"CwdBeforePath", Entry::File, Entry::File, Entry::File, "A:B", "./a.bat", 0},
        LookupCase{"FirstPathFolder", Entry::None, Entry::File, Entry::File, "A:B", "A", 0},
        LookupCase{"PathOrderCounts", Entry::None, Entry::File, Entry::File, "B:A", "B", 0},
        LookupCase{"SecondPathFolder", Entry::None, Entry::None, Entry::File, "/nonexistent:A:B", "B", 0},
        LookupCase{"NowhereIsENOENT", Entry::None, Entry::None, Entry::None, "A:B", "", ENOENT},
        LookupCase{"NoPathVariable", Entry::None, Entry::File, Entry::None, std::nullopt, "", ENOENT},
        LookupCase{"EmptyPathVariable", Entry::None, Entry::File, Entry::None, "", "", ENOENT},
        LookupCase{"FolderNameInPathNotListed", Entry::None, Entry::None, Entry::File, "A", "", ENOENT},
        LookupCase{"EmptyEntryIsCwd", Entry::File, Entry::None, Entry::None, "/nonexistent::A", "./a.bat", 0},
        LookupCase{"FolderInCwdSkipped", Entry::Folder, Entry::File, Entry::None, "A", "A", 0},
        LookupCase{"OnlyAFolderIsEACCES", Entry::Folder, Entry::None, Entry::None, "A", "", EACCES},
        LookupCase{"NameIsCaseSensitive", Entry::UpperCaseFile, Entry::UpperCaseFile, Entry::None, "A", "",
                   ENOENT}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace quillet
