// The ".err" report of the built-in checker read back as the error panel reads TRUV's: after the
// filter every diagnostic is one line that leads to its line and column, a report without
// diagnostics says "EVERYTHING OK!", and a report that cannot be written says so.
#include "checker/check_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/faulty_file_system.h"
#include "core/memory_lines.h"
#include "core/records.h"
#include "core/text_file.h"
#include "external/program_commands.h"
#include "external/program_runs.h"
#include "external/truv_report.h"
#include "shared_data.h"

namespace quillet {
namespace {

// A two-subentry entry whose counts agree: each ENDSUBENT N1 of 5 counts the records between
// SUBENT and ENDSUBENT, and ENDENTRY N1 is the number of subentries. The trailing numbers give
// each record's file line.
const std::vector<std::string> kFile = {
    "ENTRY            12345   20240101",  // 1
    "SUBENT        12345001   20240101",  // 2
    "BIB                  1          1",  // 3
    "TITLE      A",                       // 4
    "ENDBIB               1",             // 5
    "NOCOMMON             0          0",  // 6
    "NODATA               0          0",  // 7
    "ENDSUBENT            5",             // 8
    "SUBENT        12345002   20240101",  // 9
    "BIB                  1          1",  // 10
    "TITLE      B",                       // 11
    "ENDBIB               1",             // 12
    "NOCOMMON             0          0",  // 13
    "NODATA               0          0",  // 14
    "ENDSUBENT            5",             // 15
    "ENDENTRY             2"};            // 16

// Only TITLE is registered as a keyword code, which is all the BIB sections of kFile use.
std::vector<TSubent> Structure(const std::vector<std::string>& lines) {
  KeywordCodes codes;
  codes.Add("TITLE");
  return ParseStructure(MemoryLines(lines), codes);
}

TEST(CheckReport, WithoutDiagnosticsTheFilterLeavesSevenLinesAndEverythingOk) {
  // No diagnostics are passed, and the last argument says the codes were checked; before the
  // filter no line of the report is blank.
  std::vector<std::string> report = CheckReportLines("/x/a.exf", 16, Structure(kFile), {}, true);
  for (const std::string& line : report) EXPECT_FALSE(Trim(line).empty());
  FilterCheckReport(report);
  // Eight lines remain: the heading naming the file comes first and kEverythingOk comes last.
  ASSERT_EQ(report.size(), 8u);
  EXPECT_EQ(report.front(), "EXFOR check of /x/a.exf");
  EXPECT_EQ(report.back(), kEverythingOk);
}

// The lines the panel keeps say whether the codes were checked against the dictionaries.
TEST(CheckReport, ThePanelSaysWhatWasChecked) {
  for (const bool codes : {true, false}) {
    // Runs once with and once without codes; exactly one of the two phrases must appear each time.
    std::vector<std::string> report = CheckReportLines("/x/a.exf", 16, Structure(kFile), {}, codes);
    FilterCheckReport(report);
    std::string shown;
    for (const std::string& line : report) shown += line + "\n";
    EXPECT_EQ(shown.find("structure, layout and codes checked") != std::string::npos, codes) << shown;
    EXPECT_EQ(shown.find("codes not") != std::string::npos, !codes) << shown;
  }
}

// Each diagnostic's report line, clicked, selects its line, and names its column.
TEST(CheckReport, EachDiagnosticLeadsToItsLineAndColumn) {
  const std::vector<Diagnostic> diagnostics = {
      {Severity::Error, 1, 18, "ENTRY number"},                 // before every subentry
      {Severity::Warning, 4, 12, "Title ** shouting **"},      // "**" must not move the click
      {Severity::Error, 11, 1, "Label invalid or missing?"},   // a text the filter drops
      {Severity::Error, 16, 1, "End-of-file found while looking for nothing"},
      {Severity::Warning, 14, 23, "NODATA N2"}};
  const std::vector<TSubent> structure = Structure(kFile);
  std::vector<std::string> report = CheckReportLines("/x/a.exf", 16, structure, diagnostics, false);
  FilterCheckReport(report);
  // Seven fixed lines plus one per diagnostic; the last two lines give the counts of 3 errors and
  // 2 warnings.
  ASSERT_EQ(report.size(), 7 + diagnostics.size());
  EXPECT_EQ(report[report.size() - 2], "ERRORS:   3");
  EXPECT_EQ(report.back(), "WARNINGS: 2");
  for (std::size_t i = 0; i < diagnostics.size(); ++i) {
    const int index = static_cast<int>(i) + 4;  // heading, summary, column heads, rule
    const JumpTarget target = ReportJumpTarget(structure, 16, ReadReportPlace(report, index));
    EXPECT_EQ(target.kind, JumpTarget::Kind::SelectLine) << report[static_cast<std::size_t>(index)];
    EXPECT_EQ(target.line, diagnostics[i].line) << report[static_cast<std::size_t>(index)];
    EXPECT_EQ(ReadReportColumn(report[static_cast<std::size_t>(index)]), diagnostics[i].column);
    // An rfind at position 0 that returns 0 means the line starts with the severity word.
    EXPECT_EQ(report[static_cast<std::size_t>(index)].rfind(diagnostics[i].severity == Severity::Error ? "ERROR " : "WARNING ", 0), 0u);
  }
  // The other lines lead nowhere and name no column.
  for (int index : {0, 1, 2, 3, static_cast<int>(report.size()) - 1}) {
    EXPECT_NE(ReportJumpTarget(structure, 16, ReadReportPlace(report, index)).kind, JumpTarget::Kind::SelectLine)
        << report[static_cast<std::size_t>(index)];
    EXPECT_EQ(ReadReportColumn(report[static_cast<std::size_t>(index)]), 0);
  }
}

TEST(CheckReport, ReadReportColumnReadsOnlyTheColumnBeforeThePlace) {
  // A column is read only when "col" and its number come just before the subentry and line place.
  // "col 23" earlier in the message, a non-number after "col", or no "col" at all gives 0.
  EXPECT_EQ(ReadReportColumn("ERROR    x   col  23   12345002      5"), 23);
  EXPECT_EQ(ReadReportColumn("ERROR    col 23 is bad   12345002      5"), 0);
  EXPECT_EQ(ReadReportColumn("col x 12345002 5"), 0);
  EXPECT_EQ(ReadReportColumn("12345002 5"), 0);
  EXPECT_EQ(ReadReportColumn(""), 0);
}

class CheckReportFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name go into the folder name, so separate tests and runs never
    // share a folder; TearDown removes it.
    dir_ = std::filesystem::temp_directory_path() /
           ("quillet_check_report_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Copy(const std::string& entry) {
    const std::filesystem::path target = dir_ / entry;
    std::filesystem::copy_file(testing_support::ExforDir() / "entries" / entry, target);
    return target.string();
  }

  std::filesystem::path dir_;
};

// A real entry with one value spoilt: the report read back as TRUV's names that value's line.
TEST_F(CheckReportFile, ARealEntryWithAFaultGivesItsLine) {
  const std::string file = Copy("12205.txt");
  std::vector<std::string> lines = SplitLines(ReadTextFile(file).bytes);
  int valueLine = 0;
  // Finds the first DATA record and gives the 1-based line of its first value record. Example:
  // DATA at index 40 with one record per row gives 40 + 1 + 2 + 1 = 44. The loop stops once the
  // line is set.
  for (std::size_t i = 0; i < lines.size() && valueLine == 0; ++i)
    if (LineKey(lines[i]) == "DATA") valueLine = static_cast<int>(i) + 1 + 2 * LinesPerRowFor(FieldInt(lines[i], 12, 23)) + 1;
  ASSERT_GT(valueLine, 0);
  // Overwrites field 1 with text whose first non-blank character is in column 3, the column
  // expected below.
  lines[static_cast<std::size_t>(valueLine - 1)].replace(0, 11, "  1.2X4    ");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The edited entry is written back with CRLF line ends, so the check reads it from the file.
    for (const std::string& line : lines) out << line << "\r\n";
  }
  const Checker checker(nullptr);
  KeywordCodes codes;
  // Every keyword of KeywordList is registered, so the structure scan recognizes the real entry's
  // sections.
  for (std::string_view keyword : KeywordList) codes.Add(std::string(keyword));
  // An empty string from WriteCheckReport means the report was written.
  ASSERT_EQ(WriteCheckReport(checker, codes, false, file, RealFileSystem()), "");
  const TextReport report = ReadTruvReport(file);
  ASSERT_EQ(report.error, "");
  // The structure is parsed from the edited lines, so the report's places map onto the same
  // records.
  const std::vector<TSubent> structure = ParseStructure(MemoryLines(lines), codes);
  bool found = false;
  for (int i = 0; i < static_cast<int>(report.lines.size()); ++i) {
    const JumpTarget target = ReportJumpTarget(structure, static_cast<int>(lines.size()), ReadReportPlace(report.lines, i));
    if (target.kind == JumpTarget::Kind::SelectLine && target.line == valueLine &&
        report.lines[static_cast<std::size_t>(i)].find("1.2X4") != std::string::npos) {
      found = true;
      EXPECT_EQ(ReadReportColumn(report.lines[static_cast<std::size_t>(i)]), 3);
    }
  }
  EXPECT_TRUE(found);
  EXPECT_NE(report.lines.back(), kEverythingOk);
}

TEST_F(CheckReportFile, AReportThatCannotBeWrittenSaysSoAndLeavesNoReport) {
  const std::string file = Copy("12205.txt");
  FaultyFileSystem fs;
  // With only 100 bytes of space the write fails, and no .err file may be left at TruvReportPath.
  fs.SetDiskSpace(100);
  const Checker checker(nullptr);
  const std::string error = WriteCheckReport(checker, KeywordCodes(), false, file, fs);
  EXPECT_NE(error, "");
  EXPECT_FALSE(std::filesystem::exists(TruvReportPath(file)));
}

TEST_F(CheckReportFile, AFileThatCannotBeReadWritesNoReport) {
  const Checker checker(nullptr);
  // This file is never created, so reading it fails before any report is written.
  const std::string file = (dir_ / "missing.exf").string();
  EXPECT_NE(WriteCheckReport(checker, KeywordCodes(), false, file, RealFileSystem()), "");
  EXPECT_FALSE(std::filesystem::exists(TruvReportPath(file)));
}

}  // namespace
}  // namespace quillet
