// What the page checks after an edit (the subentry of the edited lines, never the whole file) and
// where a mark goes, as tables over a small file of two subentries.
#include "checker/page_check.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Lines 1-18: ENTRY, subentry 001 (2-8), a line between (9), subentry 002 without ENDSUBENT
// (10-16), ENDENTRY (17), and the page's empty line after the last (18).
const std::vector<std::string> kFile = {
    "ENTRY            12345   20240101",     // 1
    "SUBENT        12345001   20240101",     // 2
    "BIB                  1          1",     // 3
    "TITLE      A",                          // 4
    "ENDBIB               1",                // 5
    "NOCOMMON             0          0",     // 6
    "NODATA               0          0",     // 7
    "ENDSUBENT            5",                // 8
    "",                                      // 9
    "SUBENT        12345002   20240101",     // 10
    "BIB                  1          1",     // 11
    "TITLE      B",                          // 12
    "ENDBIB               1",                // 13
    "NOCOMMON             0          0",     // 14
    "DATA                 1          1",     // 15
    "ENDDATA              3",                // 16
    "ENDENTRY             2",                // 17
    ""};                                     // 18 (the page's last, empty line)

struct RangeCase {
  const char* name;
  // Edited record numbers, counted from 1, passed to CheckedRange with 17, the ENDENTRY record;
  // none of the expected ranges passes record 17.
  int firstEdited;
  int lastEdited;
  // First and last record to check, inclusive.
  CheckedLines expected;
};

class CheckedRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(CheckedRangeTest, IsTheSubentryOfTheEdit) {
  EXPECT_EQ(CheckedRange(kFile, 17, GetParam().firstEdited, GetParam().lastEdited), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, CheckedRangeTest,
    ::testing::Values(RangeCase{"inside_the_first_subentry", 4, 4, {2, 8}},
                      RangeCase{"on_its_subent_record", 2, 2, {2, 8}},
                      RangeCase{"on_its_endsubent_record", 8, 8, {2, 8}},
                      RangeCase{"a_subentry_without_endsubent_ends_before_endentry", 12, 12, {10, 16}},
                      RangeCase{"edits_in_two_subentries_check_both", 4, 12, {2, 16}},
                      RangeCase{"the_line_between_goes_with_its_neighbours", 9, 9, {2, 16}},
                      RangeCase{"the_entry_record_goes_with_the_first_subentry", 1, 1, {1, 8}},
                      RangeCase{"endentry_goes_with_the_subentry_before", 17, 17, {10, 17}},
                      RangeCase{"an_edit_beyond_the_last_line_is_the_last_line", 30, 30, {10, 17}},
                      RangeCase{"the_empty_page_line_is_not_checked", 18, 18, {10, 17}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckedRange, AnEmptyPageHasNothingToCheck) {
  // A page holding only its empty line gives {0, 0}: no record to check.
  EXPECT_EQ(CheckedRange({""}, 0, 1, 1), (CheckedLines{0, 0}));
}

TEST(CheckedRange, AFragmentWithoutSubentIsCheckedLineByLine) {
  const std::vector<std::string> fragment = {"TITLE      A", "AUTHOR     (B.Smith)", "INSTITUTE  (1USALAS)"};
  // With no SUBENT to find, the range is the edited record alone, {2, 2}.
  EXPECT_EQ(CheckedRange(fragment, 3, 2, 2), (CheckedLines{2, 2}));
}

struct ExtentCase {
  const char* name;
  std::string line;
  int column;
  // Start column and width of the mark.
  MarkPlace expected;
};

class MarkExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(MarkExtentTest, CoversTheWordThere) {
  EXPECT_EQ(MarkExtent(GetParam().line, GetParam().column), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkExtentTest,
    ::testing::Values(ExtentCase{"keyword", "INSTITUTO  (1USALAS)", 1, {1, 9}},
                      ExtentCase{"code_to_its_end", "INSTITUTE  (1USAXYZ) text", 12, {12, 9}},
                      ExtentCase{"inside_a_word", "  1.2X4         5.0", 3, {3, 5}},
                      ExtentCase{"on_a_blank", "DATA                 1", 8, {8, 1}},
                      ExtentCase{"beyond_the_end", "ENDDATA", 30, {7, 1}},
                      ExtentCase{"column_zero", "ENDDATA", 0, {1, 7}},
                      ExtentCase{"empty_line", "", 5, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
