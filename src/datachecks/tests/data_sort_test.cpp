/*
 * Tests SortRows on a table of text-row cases, then SaveSortedTable on pages built by
 * PageWithTable: the rows are loaded with LoadTableRows, sorted by the first column and written
 * back in place. The cases fix numeric ordering, including EXFOR exponents written by sign alone
 * or after blanks. They also fix tie-breaking by the secondary and last keys and where non-numeric
 * keys go under each NonNumberKey mode. Saving must keep the line count, each unchanged field's
 * own columns and each line's identification columns, and a second save must write nothing.
 */
#include "datachecks/data_sort.h"

#include <gtest/gtest.h>

#include "page_with_table.h"

namespace quillet {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// One case: the input rows, the three key columns (0 for none), the mode for keys that are not
// numbers, and the expected order.
struct SortCase {
  const char* name;
  Rows rows;
  SortKeys keys;
  NonNumberKey mode;
  Rows sorted;
};

class SortRowsTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortRowsTest, Sorts) {
  Rows rows = GetParam().rows;
  SortRows(rows, GetParam().keys, GetParam().mode);
  EXPECT_EQ(rows, GetParam().sorted);
}

// Each case is named for gtest by its name field. In MainWindowTextIsAnEmptyKey, "zz", "" and "aa"
// all sort after the numbers and keep their input order. EditorTextSortsByText orders them as
// text, with "" last. LastKeyWithoutSecondaryHasNoEffect shows that key 3 is ignored while key 2
// is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortRowsTest,
    ::testing::Values(
        SortCase{"NumbersNotText", {{"2.0", "a"}, {"10.0", "b"}, {"1.5E+00", "c"}}, {1, 0, 0}, NonNumberKey::Empty,
                 {{"1.5E+00", "c"}, {"2.0", "a"}, {"10.0", "b"}}},
        SortCase{"SecondaryBreaksTies", {{"1.", "3."}, {"1.", "2."}, {"0.", "9."}}, {1, 2, 0}, NonNumberKey::Empty,
                 {{"0.", "9."}, {"1.", "2."}, {"1.", "3."}}},
        SortCase{"LastKeyWithoutSecondaryHasNoEffect",
                 {{"1.", "a", "3."}, {"1.", "b", "2."}},
                 {1, 0, 3},
                 NonNumberKey::Empty,
                 {{"1.", "a", "3."}, {"1.", "b", "2."}}},
        SortCase{"LastKeyAfterSecondary",
                 {{"1.", "5.", "3."}, {"1.", "5.", "2."}, {"1.", "4.", "9."}},
                 {1, 2, 3},
                 NonNumberKey::Empty,
                 {{"1.", "4.", "9."}, {"1.", "5.", "2."}, {"1.", "5.", "3."}}},
        SortCase{"MainWindowTextIsAnEmptyKey",
                 {{"zz", "1"}, {"2.", "2"}, {"", "3"}, {"aa", "4"}, {"1.", "5"}},
                 {1, 0, 0},
                 NonNumberKey::Empty,
                 {{"1.", "5"}, {"2.", "2"}, {"zz", "1"}, {"", "3"}, {"aa", "4"}}},
        SortCase{"EditorTextSortsByText",
                 {{"zz", "1"}, {"2.", "2"}, {"", "3"}, {"aa", "4"}, {"1.", "5"}},
                 {1, 0, 0},
                 NonNumberKey::Text,
                 {{"1.", "5"}, {"2.", "2"}, {"aa", "4"}, {"zz", "1"}, {"", "3"}}},
        SortCase{"NegativeAndExponents", {{"1.E-3"}, {"-2."}, {"5.E-4"}}, {1, 0, 0}, NonNumberKey::Empty,
                 {{"-2."}, {"5.E-4"}, {"1.E-3"}}},
        // EXFOR's notation: the exponent by its sign alone and after blanks (corpus 10069, 11617).
        SortCase{"ExforNotationSortsByValue",
                 {{".4730+00"}, {"1.4-1"}, {".4726+00"}, {"3.66   +00"}, {"1.40    E-01"}, {"2.-1"}},
                 {1, 0, 0},
                 NonNumberKey::Empty,
                 {{"1.4-1"}, {"1.40    E-01"}, {"2.-1"}, {".4726+00"}, {".4730+00"}, {"3.66   +00"}}},
        SortCase{"NoPrimaryKeepsTheOrder", {{"2."}, {"1."}}, {0, 1, 1}, NonNumberKey::Empty, {{"2."}, {"1."}}},
        SortCase{"NoRows", {}, {1, 0, 0}, NonNumberKey::Empty, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Eight columns put each row on two lines, so swapping two rows rewrites all four lines while the
// number of lines stays the same.
TEST(SaveSortedTableTest, EightColumnsRewriteBothRecordsOfEveryRow) {
  using datachecks_pages::PageWithTable;
  MemoryLines page = PageWithTable({"EN", "B", "C", "D", "E", "F", "G", "H"},
                                   {{"2.", "b1", "c1", "d1", "e1", "f1", "g1", "h1"},
                                    {"1.", "b2", "c2", "d2", "e2", "f2", "g2", "h2"}});
  const int linesBefore = page.LineCount();
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  TableRows table = LoadTableRows(page, index[0]);
  ASSERT_EQ(table.rows.size(), 2u);
  SortRows(table.rows, {1, 0, 0}, NonNumberKey::Empty);
  // The result counts the lines actually written: both records of both rows.
  EXPECT_EQ(SaveSortedTable(page, index[0], table.rows), 4);
  EXPECT_EQ(page.LineCount(), linesBefore);
  const int first = index[0].FirstDataLine;
  EXPECT_EQ(page.Line(first), datachecks_pages::Records({"1.", "b2", "c2", "d2", "e2", "f2"}, true)[0]);
  EXPECT_EQ(page.Line(first + 1), datachecks_pages::Records({"g2", "h2"}, true)[0]);
  EXPECT_EQ(page.Line(first + 2), datachecks_pages::Records({"2.", "b1", "c1", "d1", "e1", "f1"}, true)[0]);
  EXPECT_EQ(page.Line(first + 3), datachecks_pages::Records({"g1", "h1"}, true)[0]);
  // Sorting again changes nothing and writes nothing.
  const DataIndex again = BuildDataIndex(page);
  TableRows sorted = LoadTableRows(page, again[0]);
  SortRows(sorted.rows, {1, 0, 0}, NonNumberKey::Empty);
  // The page is already in order, so every line's information is unchanged, nothing is written and
  // the count is 0.
  EXPECT_EQ(SaveSortedTable(page, again[0], sorted.rows), 0);
}

// The first row's first value is written left-justified and each line has its own identification.
// After the swap, that row must come back on the second line with the same columns, while each
// line keeps its own columns 67 on.
TEST(SaveSortedTableTest, ValuesKeepTheirColumnsAndLinesTheirIdentification) {
  MemoryLines page = datachecks_pages::PageWithTable({"EN", "DATA"}, {{"2.", "5."}, {"1.", "6."}});
  const DataIndex index = BuildDataIndex(page);
  const int first = index[0].FirstDataLine;
  // A value written left-justified, and identification columns on both lines.
  page.ReplaceLine(first, PadRightTo("2.         5.", 66, true) + "1234500100012");
  page.ReplaceLine(first + 1, PadRightTo(PadLeftTo("1.", ' ', 11) + PadLeftTo("6.", ' ', 11), 66, true) + "1234500100013");
  TableRows table = LoadTableRows(page, index[0]);
  // Loading trims the left-justified field to "2."; its raw columns are still kept for the
  // write-back.
  EXPECT_EQ(table.rows[0][0].text, "2.");
  SortRows(table.rows, {1, 0, 0}, NonNumberKey::Empty);
  SaveSortedTable(page, index[0], table.rows);
  EXPECT_EQ(page.Line(first), PadRightTo(PadLeftTo("1.", ' ', 11) + PadLeftTo("6.", ' ', 11), 66, true) + "1234500100012");
  EXPECT_EQ(page.Line(first + 1), PadRightTo("2.         5.", 66, true) + "1234500100013");
}

// A changed text is right-justified; a number longer than its field is rounded into it, not cut
// (cut, 123456789012345 would read as 12345678901).
TEST(SaveSortedTableTest, AChangedOrLongNumberIsRightJustifiedAndRounded) {
  // With empty raw columns, both numbers go through ValueField: "1." is right-justified, and the
  // 15-digit number is rounded to "1.23457E+14" to fit 11 columns. The empty third cell gives 11
  // blanks.
  const TableRow row = {{"1.", ""}, {"123456789012345", ""}, {"", ""}};
  EXPECT_EQ(RowRecords(row, 3), std::vector<std::string>{PadLeftTo("1.", ' ', 11) + "1.23457E+14" + std::string(11, ' ')});
}

}  // namespace
}  // namespace quillet
