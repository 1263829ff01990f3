/*
 * Tests the reading of a TRUV report: which lines FilterCheckReport drops, and when it adds
 * "EVERYTHING OK!". It also tests how ReadReportPlace reads the last two words of a line, and
 * where a report click or a grid cell jumps in a two-subentry entry. The jump tests also run
 * backwards through ReportWordsOfLine, showing that every file line leads back to itself.
 */
#include "external/truv_report.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "core/structure.h"
#include "core/keyword_codes.h"

namespace quillet {
namespace {

// A named case: the report as read and the lines expected after filtering. The name becomes the
// test name.
struct FilterCase {
  const char* name;
  std::vector<std::string> report;
  std::vector<std::string> filtered;
};

class FilterCheckReportTest : public ::testing::TestWithParam<FilterCase> {};

// FilterCheckReport works in place, so the case's report is copied before filtering.
TEST_P(FilterCheckReportTest, Filters) {
  std::vector<std::string> lines = GetParam().report;
  FilterCheckReport(lines);
  EXPECT_EQ(lines, GetParam().filtered);
}

// In BlankLinesGoAlsoAtIndexOne, dropping x and y leaves the blank line at index 1, which goes.
// Reaching index 1 again then drops z and w, leaving H and A. ShortReports and LabelAtTheEnd show
// removals clamped at the end. Only a result of exactly seven lines with no finding gains the OK
// line. The error, warning, nonzero summary and place cases stay as filtered, and the heading in
// TheHeadingMayNameAnyFile contains "error" without counting.
INSTANTIATE_TEST_SUITE_P(
    Reports, FilterCheckReportTest,
    ::testing::Values(
        FilterCase{"SecondAndThirdLinesGo", {"H", "x", "y", "A", "B"}, {"H", "A", "B"}},
        FilterCase{"BlankLinesGoAlsoAtIndexOne",
                   {"H", "x", "y", "  ", "z", "w", "A"},
                   {"H", "A"}},
        FilterCase{"LabelInvalidTakesTwoMoreLines",
                   {"H", "x", "y", "A", " Label invalid or missing 1", "anything", "more", "B"},
                   {"H", "A", "B"}},
        FilterCase{"EndOfFileLineGoes", {"H", "x", "y", "A", "End-of-file found while looking for X", "B"},
                   {"H", "A", "B"}},
        FilterCase{"SevenLinesGetEverythingOk",
                   {"H", "x", "y", "1", "2", "3", "4", "5", "6"},
                   {"H", "1", "2", "3", "4", "5", "6", "EVERYTHING OK!"}},
        // Seven lines that tell of a fault are no clean report.
        FilterCase{"SevenLinesWithAnErrorGetNothing",
                   {"H", "x", "y", "1", "** Error **", "REACTION code 12345002 7", "4", "5", "6"},
                   {"H", "1", "** Error **", "REACTION code 12345002 7", "4", "5", "6"}},
        FilterCase{"TheWordErrorInAnyCaseGetsNothing",
                   {"H", "x", "y", "1", "2", "Illegal date: error", "4", "5", "6"},
                   {"H", "1", "2", "Illegal date: error", "4", "5", "6"}},
        FilterCase{"AWarningGetsNothing",
                   {"H", "x", "y", "1", "2", "WARNING old code", "4", "5", "6"},
                   {"H", "1", "2", "WARNING old code", "4", "5", "6"}},
        FilterCase{"ASummaryCountingErrorsGetsNothing",
                   {"H", "x", "y", "1", "2", "3", "4", "ERRORS:   2", "WARNINGS: 0"},
                   {"H", "1", "2", "3", "4", "ERRORS:   2", "WARNINGS: 0"}},
        FilterCase{"ASummaryCountingNoneIsClean",
                   {"H", "x", "y", "1", "2", "3", "4", "ERRORS:   0", "WARNINGS: 0"},
                   {"H", "1", "2", "3", "4", "ERRORS:   0", "WARNINGS: 0", "EVERYTHING OK!"}},
        FilterCase{"ALineNamingAPlaceGetsNothing",
                   {"H", "x", "y", "1", "2", "Unknown code 12345002 17", "4", "5", "6"},
                   {"H", "1", "2", "Unknown code 12345002 17", "4", "5", "6"}},
        FilterCase{"TheHeadingMayNameAnyFile",
                   {"TRUV check of errors.x4", "x", "y", "1", "2", "3", "4", "5", "6"},
                   {"TRUV check of errors.x4", "1", "2", "3", "4", "5", "6", "EVERYTHING OK!"}},
        FilterCase{"SixLinesGetNothing", {"H", "x", "y", "1", "2", "3", "4", "5"}, {"H", "1", "2", "3", "4", "5"}},
        FilterCase{"EightLinesGetNothing",
                   {"H", "x", "y", "1", "2", "3", "4", "5", "6", "7"},
                   {"H", "1", "2", "3", "4", "5", "6", "7"}},
        FilterCase{"ShortReports", {"H", "x"}, {"H"}},
        FilterCase{"Empty", {}, {}},
        FilterCase{"LabelAtTheEnd", {"H", "x", "y", "A", "Label invalid or missing"}, {"H", "A"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The report, the clicked index and the expected subentry and line, with -1 where nothing is read.
struct PlaceCase {
  const char* name;
  std::vector<std::string> report;
  int index;
  int subent;
  int line;
};

class ReportPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ReportPlaceTest, Reads) {
  const ReportPlace place = ReadReportPlace(GetParam().report, GetParam().index);
  EXPECT_EQ(place.subent, GetParam().subent);
  EXPECT_EQ(place.line, GetParam().line);
}

// The last word gives the line, and the last three characters of the word before it give the
// subentry, so "record" yields -1. OneBlankOnly has no word before the subentry word, so nothing
// is read. A "**" line sends the click to the line below unless it is the last line.
INSTANTIATE_TEST_SUITE_P(
    Lines, ReportPlaceTest,
    ::testing::Values(PlaceCase{"SubentAndLine", {"Error in record 12345002 17"}, 0, 2, 17},
                      PlaceCase{"TrailingBlanks", {"  Error   12345002   17  "}, 0, 2, 17},
                      PlaceCase{"WordNotEndingInDigits", {"Error in record 17"}, 0, -1, 17},
                      PlaceCase{"LastWordNotANumber", {"Error in 12345002 record"}, 0, 2, -1},
                      PlaceCase{"NoBlank", {"12345002"}, 0, -1, -1},
                      PlaceCase{"OneBlankOnly", {"12345002 17"}, 0, -1, -1},
                      PlaceCase{"StarsGoToTheLineBelow", {"** Error **", "at 12345003 5"}, 0, 3, 5},
                      PlaceCase{"StarsOnTheLastLineStay", {"x", "** at 12345003 5"}, 1, 3, 5},
                      PlaceCase{"OutOfRange", {"x"}, 4, -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<TSubent> TwoSubentries() {
  const MemoryLines lines({"ENTRY            12345 20240101", "SUBENT        12345001 20240101", "BIB                  1          1",
                           "TITLE      A", "ENDBIB               1", "NOCOMMON             0          0",
                           "NODATA               0          0",
                           "ENDSUBENT            5", "SUBENT        12345002 20240101", "BIB                  1          1",
                           "TITLE      B", "ENDBIB               1", "NOCOMMON             0          0",
                           "NODATA               0          0",
                           "ENDSUBENT            5", "ENDENTRY             2"});
  KeywordCodes codes;
  codes.Add("TITLE");
  return ParseStructure(lines, codes);
}

TEST(ReportJumpTest, TheSecondSubentryCountsItsSubentRecordAsLineOne) {
  const std::vector<TSubent> structure = TwoSubentries();
  const JumpTarget target = ReportJumpTarget(structure, 16, {2, 3});
  EXPECT_EQ(target.kind, JumpTarget::Kind::SelectLine);
  EXPECT_EQ(target.line, 11);
}

TEST(ReportJumpTest, TheSubentryIsFoundByItsNumberNotItsPlace) {
  std::vector<TSubent> structure = TwoSubentries();
  structure[1].Number = "12345007";
  EXPECT_EQ(ReportJumpTarget(structure, 16, {7, 3}).line, 11);
  EXPECT_EQ(ReportJumpTarget(structure, 16, {2, 3}).kind, JumpTarget::Kind::Nothing);
}

struct JumpCase {
  const char* name;
  ReportPlace place;
  JumpTarget::Kind kind;
  int line;
};

class ReportJumpCases : public ::testing::TestWithParam<JumpCase> {};

TEST_P(ReportJumpCases, Jumps) {
  const JumpTarget target = ReportJumpTarget(TwoSubentries(), 16, GetParam().place);
  EXPECT_EQ(target.kind, GetParam().kind);
  if (target.kind == JumpTarget::Kind::SelectLine) {
    EXPECT_EQ(target.line, GetParam().line);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, ReportJumpCases,
    ::testing::Values(JumpCase{"NoSuchSubentry", {7, 3}, JumpTarget::Kind::Nothing, 0},
                      JumpCase{"BeyondTheEnd", {2, 30}, JumpTarget::Kind::Nothing, 0},
                      JumpCase{"LineWithoutSubentry", {-1, 17}, JumpTarget::Kind::SelectLine, 1},
                      JumpCase{"NoLineNumber", {2, -1}, JumpTarget::Kind::CancelSelection, 0},
                      JumpCase{"NothingRead", {-1, -1}, JumpTarget::Kind::CancelSelection, 0},
                      JumpCase{"SubentZeroNoLine", {0, -1}, JumpTarget::Kind::SelectLine, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Every line of a file named by ReportWordsOfLine leads back to itself through the report's
// reading and jump, also where two subentries share a number and before the first subentry.
TEST(ReportWordsTest, EveryLineLeadsBackToItself) {
  std::vector<TSubent> structure = TwoSubentries();
  for (int n = 2; n <= 16; ++n) {
    const ReportWords words = ReportWordsOfLine(structure, n);
    const std::vector<std::string> report = {"ERROR message col 3   " + words.subent + " " + std::to_string(words.line)};
    const JumpTarget target = ReportJumpTarget(structure, 16, ReadReportPlace(report, 0));
    EXPECT_EQ(target.kind, JumpTarget::Kind::SelectLine) << n;
    EXPECT_EQ(target.line, n) << report[0];
  }
  structure[1].Number = "12345001";  // the second subentry repeats the first one's number
  EXPECT_EQ(ReportWordsOfLine(structure, 11).subent, "12345001");
  EXPECT_EQ(ReportWordsOfLine(structure, 11).line, 10);
  EXPECT_EQ(ReportJumpTarget(structure, 16, {1, 10}).line, 11);
  const ReportWords first = ReportWordsOfLine(structure, 1);
  EXPECT_EQ(first.subent, "00000000");
  EXPECT_EQ(ReportJumpTarget(structure, 16, ReadReportPlace({"E x col 1 " + first.subent + " 1"}, 0)).line, 1);
}

TEST(GridJumpTest, LineCell) {
  EXPECT_EQ(ReadGridLine(" 42 "), 42);
  EXPECT_EQ(ReadGridLine(""), -1);
  EXPECT_EQ(ReadGridLine("4x"), -1);
  EXPECT_EQ(GridJumpTarget(5, 16).kind, JumpTarget::Kind::SelectLine);
  EXPECT_EQ(GridJumpTarget(5, 16).line, 5);
  EXPECT_EQ(GridJumpTarget(-1, 16).kind, JumpTarget::Kind::CancelSelection);
  EXPECT_EQ(GridJumpTarget(0, 16).kind, JumpTarget::Kind::CancelSelection);
  EXPECT_EQ(GridJumpTarget(17, 16).kind, JumpTarget::Kind::Nothing);
}

}  // namespace
}  // namespace quillet
