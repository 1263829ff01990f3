// Checking many files in one run: the files named and those of folders in a stable order, the
// reports in that order whatever the number of threads, the same findings as one file at a time,
// a file that cannot be read reported without stopping the others, and one Checker shared by
// threads that start at the same moment (its code tables read once).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "checker/batch_check.h"
#include "checker/diagnostics.h"
#include "core/memory_lines.h"
#include "core/text_file.h"
#include "dictionary/dictionary_store.h"
#include "shared_data.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

namespace fs = std::filesystem;

std::string Describe(const std::vector<Diagnostic>& found) {
  std::string text;
  for (const Diagnostic& d : found)
    text += std::to_string(d.line) + ":" + std::to_string(d.column) + " " + d.message + "\n";
  return text;
}

class BatchCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    store_ = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error).release();
    ASSERT_NE(store_, nullptr) << error;
  }
  static void TearDownTestSuite() { delete store_; }
  static inline const DictionaryStore* store_ = nullptr;
};

TEST(CheckTargetsTest, FilesAsGivenFoldersByNameMissingPathsReported) {
  const fs::path dir = testing::MakeTempDir();
  fs::create_directories(dir / "b" / "deeper");
  for (const char* name : {"z.exf", "a.TXT", "b/deeper/c.x4", "b/m.Exf", "notes.doc", "b/readme"})
    std::ofstream(dir / name) << "ENTRY\n";
  const std::vector<CheckTarget> targets =
      CheckTargets({(dir / "notes.doc").string(), dir.string(), (dir / "gone.exf").string()});
  std::vector<std::string> paths;
  for (const CheckTarget& t : targets) paths.push_back(t.path + (t.error.empty() ? "" : " !"));
  EXPECT_EQ(paths, (std::vector<std::string>{(dir / "notes.doc").string(), (dir / "a.TXT").string(),
                                             (dir / "b/deeper/c.x4").string(), (dir / "b/m.Exf").string(),
                                             (dir / "z.exf").string(), (dir / "gone.exf").string() + " !"}));
}

TEST_F(BatchCheckTest, ReportsInOrderWithTheFindingsOfOneFileAtATime) {
  const Checker checker(store_);
  std::vector<CheckTarget> targets;
  for (const auto& path : testing_support::EntryFiles("entries")) targets.push_back({path.string(), ""});
  targets.insert(targets.begin() + 3, {"/nonexistent/missing.exf", ""});
  ASSERT_GT(targets.size(), 40u);

  std::vector<std::string> expected;
  for (const CheckTarget& target : targets) {
    const TextFileResult file = ReadTextFile(target.path);
    expected.push_back(target.path + "\n" + (file.ok ? Describe(checker.CheckFile(SplitLines(file.bytes))) : "unread"));
  }
  for (int jobs : {1, 2, 5}) {
    std::vector<std::string> found;
    CheckFiles(checker, targets, jobs, [&found](const FileReport& report) {
      found.push_back(report.path + "\n" + (report.read ? Describe(report.diagnostics) : "unread"));
      if (!report.read) {
        EXPECT_NE(report.error, "");
      }
    });
    EXPECT_EQ(found, expected) << jobs << " jobs";
  }
}

// A reader of the reports that fails ends the run: the failure reaches the caller, and no thread
// is left waiting.
TEST_F(BatchCheckTest, AFailingReaderEndsTheRun) {
  const Checker checker(nullptr);
  std::vector<CheckTarget> targets;
  for (const auto& path : testing_support::EntryFiles("entries")) targets.push_back({path.string(), ""});
  int delivered = 0;
  EXPECT_THROW(CheckFiles(checker, targets, 3,
                          [&delivered](const FileReport&) {
                            if (++delivered == 2) throw std::runtime_error("cannot write");
                          }),
               std::runtime_error);
  EXPECT_EQ(delivered, 2);
}

// Threads that check at once with a new Checker: the first checks read the code tables together,
// and every thread finds what one thread finds.
TEST_F(BatchCheckTest, ACheckerSharedByThreadsFromItsFirstCheck) {
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / "entries" / "10115.txt").string());
  ASSERT_TRUE(file.ok);
  std::vector<std::string> lines = SplitLines(file.bytes);
  for (std::string& line : lines)
    if (line.starts_with("INSTITUTE ")) {
      line.replace(0, 10, "INSTITUTO ");
      break;
    }
  const std::string alone = Describe(Checker(store_).CheckFile(lines));
  ASSERT_NE(alone.find("INSTITUTO"), std::string::npos);

  const Checker shared(store_);
  std::vector<std::string> found(4);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < found.size(); ++i)
    threads.emplace_back([&, i] { found[i] = Describe(shared.CheckFile(lines)); });
  for (std::thread& t : threads) t.join();
  for (const std::string& f : found) EXPECT_EQ(f, alone);
}

}  // namespace
}  // namespace quillet
