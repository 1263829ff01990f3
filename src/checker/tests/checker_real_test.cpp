// The checker on the entries the network has accepted (entries/ and corpus/ of the shared
// folder): their structure passes without an error, the codes give few errors, and a subentry
// checked alone gives what the whole file gives on its lines. The figures by kind of finding are
// printed for the record.
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "dictionary/dictionary_store.h"
#include "shared_data.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
  const TextFileResult file = ReadTextFile(path.string());
  EXPECT_TRUE(file.ok) << path;
  return SplitLines(file.bytes);
}

std::vector<std::filesystem::path> AcceptedFiles() {
  std::vector<std::filesystem::path> files = testing_support::EntryFiles("entries");
  for (auto& path : testing_support::EntryFiles("corpus")) files.push_back(std::move(path));
  return files;
}

// The kind of a finding: its message with codes, names and numbers blotted out.
std::string Kind(const Diagnostic& d) {
  static const std::regex quoted("\"[^\"]*\"");
  static const std::regex number("[0-9]+");
  static const std::regex heading("(heading|unit) [^ ,]+( \\([^)]*\\))?");
  std::string kind = std::regex_replace(d.message, quoted, "\"X\"");
  kind = std::regex_replace(kind, heading, "$1 H");
  kind = std::regex_replace(kind, number, "N");
  return (d.severity == Severity::Error ? "error: " : "warning: ") + kind;
}

class CheckerRealTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    store_ = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error).release();
    ASSERT_NE(store_, nullptr) << error;
  }
  static void TearDownTestSuite() { delete store_; }
  static inline const DictionaryStore* store_ = nullptr;
};

TEST_F(CheckerRealTest, TheStructureOfEveryAcceptedEntryPasses) {
  const Checker structureOnly(nullptr);
  const auto files = AcceptedFiles();
  ASSERT_GT(files.size(), 40u);
  for (const auto& path : files) {
    for (const Diagnostic& d : structureOnly.CheckFile(ReadLines(path)))
      EXPECT_NE(d.severity, Severity::Error) << path.filename() << ":" << d.line << ":" << d.column << " " << d.message;
  }
}

TEST_F(CheckerRealTest, AcceptedEntriesGiveFewCodeErrors) {
  const Checker checker(store_);
  std::map<std::string, int> kinds;
  long records = 0;
  long errors = 0;
  long warnings = 0;
  for (const auto& path : AcceptedFiles()) {
    const auto lines = ReadLines(path);
    records += static_cast<long>(lines.size());
    for (const Diagnostic& d : checker.CheckFile(lines)) {
      ++kinds[Kind(d)];
      (d.severity == Severity::Error ? errors : warnings) += 1;
    }
  }
  std::cout << records << " records, " << errors << " errors, " << warnings << " warnings\n";
  for (const auto& [kind, count] : kinds) std::cout << "  " << count << "  " << kind << "\n";
  // A compiler reads every error: on accepted entries there is at most one for every 100 records.
  EXPECT_LT(errors * 100, records);
}

// The page checks the subentry being edited alone: what it finds there is what the whole file
// gives on those lines (only the use of the common subentry's definitions in other subentries
// needs the whole entry).
TEST_F(CheckerRealTest, ASubentryCheckedAloneGivesWhatTheFileGivesOnItsLines) {
  const Checker checker(store_);
  for (const auto& path : testing_support::EntryFiles("entries")) {
    const auto lines = ReadLines(path);
    const auto whole = checker.CheckFile(lines);
    int first = 0;
    for (int n = 1; n <= static_cast<int>(lines.size()); ++n) {
      const std::string key = LineKey(lines[static_cast<std::size_t>(n - 1)]);
      if (IsSubentStartKey(key)) first = n;
      if (key != "ENDSUBENT" || first == 0) continue;
      std::vector<std::string> expected;
      for (const Diagnostic& d : whole)
        if (d.line >= first && d.line <= n && d.message.find("is used by no table") == std::string::npos)
          expected.push_back(std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.message);
      std::vector<std::string> found;
      for (const Diagnostic& d : checker.CheckRange(lines, first, n))
        if (d.message.find("is used by no table") == std::string::npos)
          found.push_back(std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.message);
      EXPECT_EQ(found, expected) << path.filename() << " lines " << first << "-" << n;
      first = 0;
    }
  }
}

}  // namespace
}  // namespace quillet
