// Work run in a child process: its answer comes back whole, and a child that crashes, ends without
// an answer or hangs is reported instead of taking the caller with it. The legacy workbook reader
// runs this way, so a damaged .xls that breaks the library gives an unreadable workbook.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "office_test_support.h"
#include "tables/isolated_call.h"
#include "tables/xls_reader.h"

namespace quillet {
namespace {

TEST(IsolatedCallTest, GivesBackTheWholeAnswerLargerThanAPipeHolds) {
  std::string expected(3 * 1024 * 1024 + 17, '\0');
  for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<char>(i * 131 % 251);
  const IsolatedResult result = RunIsolated([&expected] { return expected; }, 60);
  ASSERT_TRUE(result.completed) << result.problem;
  EXPECT_EQ(result.answer, expected);
}

TEST(IsolatedCallTest, AnEmptyAnswerIsAnAnswer) {
  const IsolatedResult result = RunIsolated([] { return std::string(); }, 60);
  EXPECT_TRUE(result.completed) << result.problem;
  EXPECT_EQ(result.answer, "");
}

struct FailingCase {
  const char* name;
  std::function<std::string()> work;
  int timeoutSeconds;
  const char* problem;  // a part of the reason given
};

class IsolatedFailureTest : public ::testing::TestWithParam<FailingCase> {};

TEST_P(IsolatedFailureTest, IsReportedAndTheCallerGoesOn) {
  const IsolatedResult result = RunIsolated(GetParam().work, GetParam().timeoutSeconds);
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(result.answer, "");
  EXPECT_NE(result.problem.find(GetParam().problem), std::string::npos) << result.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Children, IsolatedFailureTest,
    ::testing::Values(
        // Under the sanitizers the crash is reported and becomes an exit status, not a signal.
        FailingCase{"Crash", [] { std::raise(SIGSEGV); return std::string("never"); }, 60, "the reader "},
        FailingCase{"Abort", [] { std::abort(); return std::string("never"); }, 60, "signal"},
        FailingCase{"EndsWithoutAnswer", [] { ::_exit(0); return std::string("never"); }, 60, "without an answer"},
        FailingCase{"EndsWithAnError", [] { ::_exit(7); return std::string("never"); }, 60, "status 7"},
        FailingCase{"Throws", []() -> std::string { throw 1; }, 60, "status 3"},
        FailingCase{"Hangs", [] { ::sleep(30); return std::string("late"); }, 1, "longer than 1 s"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IsolatedXlsReaderTest, AWorkbookThatBreaksTheLibraryIsUnreadableOrRead) {
  // FreeXL 1.0.6 reads outside a stack buffer on this file; the reading child may crash on it,
  // the editor must not.
  const std::string path = std::string(QUILLET_FUZZ_KNOWN) + "/freexl-iconv-stack-underflow.xls";
  ASSERT_EQ(::access(path.c_str(), R_OK), 0) << path;
  std::vector<std::string> names;
  std::string error;
  const OfficeReadStatus status = XlsSheetNames(path, names, error);
  EXPECT_TRUE(status == OfficeReadStatus::Ok || status == OfficeReadStatus::Unreadable);
  if (status == OfficeReadStatus::Unreadable) {
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(names.empty());
  }
}

TEST(IsolatedXlsReaderTest, ReadsTheSameAsInThisProcess) {
  const std::string path = office_test::Fixture("book.xls").string();
  std::vector<std::string> apart;
  std::vector<std::string> here;
  std::string error;
  ASSERT_EQ(XlsSheetNames(path, apart, error), OfficeReadStatus::Ok) << error;
  ASSERT_EQ(XlsSheetNamesInThisProcess(path, here, error), OfficeReadStatus::Ok) << error;
  EXPECT_EQ(apart, here);
  ASSERT_FALSE(here.empty());
  CellBlock cellsApart;
  CellBlock cellsHere;
  for (const auto& name : here) {
    ASSERT_EQ(XlsReadSheet(path, name, cellsApart, error), OfficeReadStatus::Ok) << error;
    ASSERT_EQ(XlsReadSheetInThisProcess(path, name, cellsHere, error), OfficeReadStatus::Ok) << error;
    EXPECT_EQ(cellsApart, cellsHere) << name;
  }
  EXPECT_EQ(XlsReadSheet(path, "No such sheet", cellsApart, error), OfficeReadStatus::NoSuchSheet);
  EXPECT_NE(error.find("No such sheet"), std::string::npos) << error;
}

}  // namespace
}  // namespace quillet
