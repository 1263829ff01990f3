// Loading a DATA section into the sheet and writing a sheet back in the four input modes.
#include <gtest/gtest.h>

#include "tables/data_section.h"
#include "table_pages.h"

namespace quillet {
namespace {

using table_pages::Left;
using table_pages::Right;
using table_pages::Scan;
using table_pages::Subentry;

// Row and column are 1-based. Row 1 holds headings, row 2 units, and later rows the values.
TDataSheet SheetOf(const std::vector<std::vector<std::string>>& rows) {
  TDataSheet sheet;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
  return sheet;
}

// ENTRY, subentry 001 with BIB only, subentry 002 with the given table records, ENDENTRY.
MemoryLines PageWithTable(const std::vector<std::string>& table) {
  std::vector<std::string> lines = {
      Left({"ENTRY", "12345"}),    Left({"SUBENT", "12345001"}), Left({"BIB"}), Left({"TITLE", "x"}),
      Left({"ENDBIB"}),            Left({"NOCOMMON"}),           Left({"NODATA"}), Left({"ENDSUBENT"}),
      Left({"SUBENT", "12345002"}), Left({"BIB"}),               Left({"REACTION", "(1-H-1(N,G),,SIG)"}),
      Left({"ENDBIB"}),            Left({"NOCOMMON"})};
  lines.insert(lines.end(), table.begin(), table.end());
  lines.push_back(Left({"ENDSUBENT"}));
  lines.push_back(Left({"ENDENTRY"}));
  return MemoryLines(lines);
}

// Two columns and two value rows, with DATA giving 2 columns and 2 rows.
const std::vector<std::string> kTwoColumnTable = {
    Left({"DATA", "2", "2"}), Left({"EN", "DATA"}), Left({"MEV", "B"}),
    Right({"1.5", "2.0"}), Right({"3.", "4.5"}), Left({"ENDDATA"})};

// Values are normalized on load. "1.5 -3" becomes "1.5E-3", "7" gains a point, "1E5" becomes
// "1.E5", and "2.0 0" drops its zero exponent to "2.0".
TEST(LoadDataTableTest, FillsHeadingsUnitsAndNormalizedValues) {
  const MemoryLines page = PageWithTable({Left({"DATA", "2", "2"}), Left({"EN", "DATA"}), Left({"MEV", "B"}),
                                          Left({"1.5 -3", "7"}), Right({"1E5", "2.0 0"}), Left({"ENDDATA"})});
  TDataSheet sheet;
  LoadDataTable(page, Subentry(Scan(page), "002"), sheet);
  EXPECT_EQ(sheet, SheetOf({{"EN", "DATA"}, {"MEV", "B"}, {"1.5E-3", "7."}, {"1.E5", "2.0"}}));
}

// With no counts on the DATA record, the column count comes from the fields found on the heading
// line, here 2.
TEST(LoadDataTableTest, HeadingsCountedFromTheLineWhenTheDataRecordHasNoColumnCount) {
  const MemoryLines page = PageWithTable(
      {Left({"DATA"}), Left({"EN", "DATA-ERR"}), Left({"MEV", "PER-CENT"}), Right({"1.", "2."}), Left({"ENDDATA"})});
  TDataSheet sheet;
  LoadDataTable(page, Subentry(Scan(page), "002"), sheet);
  EXPECT_EQ(sheet, SheetOf({{"EN", "DATA-ERR"}, {"MEV", "PER-CENT"}, {"1.", "2."}}));
}

TEST(LoadDataTableTest, EmptySectionGivesAnEmptySheet) {
  // An empty section clears the sheet, including the cell "X" set before loading.
  const MemoryLines page = PageWithTable({Left({"DATA", "0", "0"}), Left({"ENDDATA"})});
  TDataSheet sheet = SheetOf({{"X"}});
  LoadDataTable(page, Subentry(Scan(page), "002"), sheet);
  EXPECT_TRUE(sheet.Empty());
  EXPECT_EQ(sheet.RowCount(), 0);
}

// A row cut short by ENDDATA keeps the fields it has: writing the table back loses nothing.
TEST(LoadDataTableTest, ShortLastRowIsKept) {
  // Seven columns take two lines per row. The second row has only "8." and "9." before ENDDATA.
  // Rows 1–2 are headings and units, so the sheet holds 4 rows, and the missing cells of the short
  // row are empty.
  const MemoryLines page = PageWithTable({Left({"DATA", "7", "2"}), Left({"A", "B", "C", "D", "E", "F"}), Left({"G"}),
                                          Left({"U", "U", "U", "U", "U", "U"}), Left({"U"}),
                                          Right({"1.", "2.", "3.", "4.", "5.", "6."}), Right({"7."}),
                                          Right({"8.", "9."}), Left({"ENDDATA"})});
  TDataSheet sheet;
  LoadDataTable(page, Subentry(Scan(page), "002"), sheet);
  ASSERT_EQ(sheet.RowCount(), 4);
  EXPECT_EQ(sheet.Cell(4, 1), "8.");
  EXPECT_EQ(sheet.Cell(4, 2), "9.");
  EXPECT_EQ(sheet.Cell(4, 7), "");
}

// Seven columns need two records each for headings, units and every value row. The DATA record
// gives 7 columns and 2 rows, which is the sheet's rows minus headings and units.
TEST(DataSectionRecordsTest, SevenColumnsTwoRows) {
  const TDataSheet sheet = SheetOf({{"EN", "DATA", "ERR-T", "ANG", "E-LVL", "FLAG", "MONIT"},
                                    {"MEV", "B", "B", "ADEG", "MEV", "NO-DIM", "B"},
                                    {"1.", "2.", "3.", "4.", "5.", "6.", "7."},
                                    {"8.", "9.", "10.", "11.", "12.", "13.", "14."}});
  const std::vector<std::string> expected = {
      "DATA                 7          2",
      "EN         DATA       ERR-T      ANG        E-LVL      FLAG       ",
      "MONIT      ",
      "MEV        B          B          ADEG       MEV        NO-DIM     ",
      "B          ",
      "         1.         2.         3.         4.         5.         6.",
      "         7.",
      "         8.         9.        10.        11.        12.        13.",
      "        14.",
      "ENDDATA    "};
  EXPECT_EQ(DataSectionRecords(sheet), expected);
}

// The 16-character heading is written whole, so the next heading "B" follows it with no space. The
// value is cut to its first 11 characters. The empty value becomes 11 blanks. The result is DATA,
// headings, units, one value record and ENDDATA, which is 5 records.
TEST(DataSectionRecordsTest, LongValueIsCutLongHeadingIsNot) {
  const TDataSheet sheet = SheetOf({{"A-VERY-LONG-HEAD", "B"}, {"U", "V"}, {"12345.6789012", ""}});
  const std::vector<std::string> records = DataSectionRecords(sheet);
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[1], "A-VERY-LONG-HEADB          ");
  EXPECT_EQ(records[3], "12345.67890           ");
}

// With no columns, the whole section is one NODATA record.
TEST(DataSectionRecordsTest, SheetWithoutColumnsIsNoData) {
  EXPECT_EQ(DataSectionRecords(TDataSheet{}), std::vector<std::string>{"NODATA     "});
}

// A two-column, one-row sheet, written as 5 records.
const TDataSheet kNewTable = SheetOf({{"EN", "DATA"}, {"MEV", "B"}, {"5.", "6."}});

TEST(WriteDataSectionTest, ReplaceTakesThePlaceOfTheSection) {
  MemoryLines page = PageWithTable(kTwoColumnTable);
  const auto subentries = Scan(page);
  ASSERT_TRUE(WriteDataSection(page, kNewTable, DataInputMode::Replace, Subentry(subentries, "002")));
  // Index 13 is where the old DATA record stood. All six old records are replaced by the five new
  // ones, followed by the untouched ENDSUBENT and ENDENTRY.
  const std::vector<std::string> tail(page.Lines().begin() + 13, page.Lines().end());
  EXPECT_EQ(tail, (std::vector<std::string>{"DATA                 2          1", "EN         DATA       ",
                                            "MEV        B          ", "         5.         6.", "ENDDATA    ",
                                            "ENDSUBENT", "ENDENTRY"}));
}

struct ReplaceEmptyCase {
  const char* name;
  std::vector<std::string> section;
};

class ReplaceEmptySectionTest : public ::testing::TestWithParam<ReplaceEmptyCase> {};

// DATA directly followed by ENDDATA, or NODATA: exactly those records go, one section comes.
TEST_P(ReplaceEmptySectionTest, LeavesExactlyOneSection) {
  // After the write, the new section fills indexes 13–17: DATA, headings, units, one value record
  // and ENDDATA. ENDSUBENT follows at 18.
  MemoryLines page = PageWithTable(GetParam().section);
  const auto subentries = Scan(page);
  ASSERT_TRUE(WriteDataSection(page, kNewTable, DataInputMode::Replace, Subentry(subentries, "002")));
  int data = 0, endData = 0, noData = 0;
  for (const auto& line : page.Lines()) {
    data += LineKey(line) == "DATA";
    endData += LineKey(line) == "ENDDATA";
    noData += LineKey(line) == "NODATA";
  }
  EXPECT_EQ(data, 1);
  EXPECT_EQ(endData, 1);
  EXPECT_EQ(noData, 1);  // the one of subentry 001
  EXPECT_EQ(page.Lines()[13], "DATA                 2          1");
  EXPECT_EQ(page.Lines()[17], "ENDDATA    ");
  EXPECT_EQ(page.Lines()[18], "ENDSUBENT");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplaceEmptySectionTest,
                         ::testing::Values(ReplaceEmptyCase{"DataThenEndData", {Left({"DATA", "0", "0"}), Left({"ENDDATA"})}},
                                           ReplaceEmptyCase{"DataWithoutCounts", {Left({"DATA"}), Left({"ENDDATA"})}},
                                           ReplaceEmptyCase{"NoData", {Left({"NODATA"})}}),
                         [](const auto& info) { return std::string(info.param.name); });

// This page has no ENDDATA, so Replace refuses and returns false with every line unchanged.
TEST(WriteDataSectionTest, ReplaceWithoutEndDataWritesNothing) {
  MemoryLines page({Left({"SUBENT", "12345002"}), Left({"DATA", "2", "1"}), Left({"EN", "DATA"}), Left({"MEV", "B"}),
                    Right({"1.", "2."})});
  const MemoryLines before = page;
  EXPECT_FALSE(WriteDataSection(page, kNewTable, DataInputMode::Replace, Scan(page).front()));
  EXPECT_EQ(page.Lines(), before.Lines());
}

// The old table keeps indexes 13–18, including its unpadded ENDDATA. The new five-record section
// follows at 19–23, and ENDSUBENT moves to 24.
TEST(WriteDataSectionTest, AddWithTitlesGoesBeforeEndSubent) {
  MemoryLines page = PageWithTable(kTwoColumnTable);
  const auto subentries = Scan(page);
  WriteDataSection(page, kNewTable, DataInputMode::AddWithTitles, Subentry(subentries, "002"));
  EXPECT_EQ(page.Lines()[18], "ENDDATA");
  EXPECT_EQ(page.Lines()[19], "DATA                 2          1");
  EXPECT_EQ(page.Lines()[23], "ENDDATA    ");
  EXPECT_EQ(page.Lines()[24], "ENDSUBENT");
}

// The table ends in ENDDATA right before ENDSUBENT: the new rows follow the old ones, N2 stays.
TEST(WriteDataSectionTest, AddWithoutTitlesAppendsRowsAndKeepsTheRowCount) {
  // The old DATA record through the last old value row keeps indexes 13–17. Only the value row of
  // the new sheet is appended, at 18, without its headings and units. It comes before the old
  // ENDDATA, which moves to 19.
  MemoryLines page = PageWithTable(kTwoColumnTable);
  const auto subentries = Scan(page);
  WriteDataSection(page, kNewTable, DataInputMode::AddWithoutTitles, Subentry(subentries, "002"));
  EXPECT_EQ(page.Lines()[13], kTwoColumnTable[0]);
  EXPECT_EQ(page.Lines()[17], kTwoColumnTable[4]);
  EXPECT_EQ(page.Lines()[18], "         5.         6.");
  EXPECT_EQ(page.Lines()[19], "ENDDATA");
}

TEST(WriteDataSectionTest, NewSectionWithoutEndSubentGoesBeforeTheCursorLine) {
  MemoryLines page({Left({"SUBENT", "12345002"}), Left({"BIB"}), Left({"ENDBIB"}), Left({"NOCOMMON"}), "x", "y"});
  page.SetCaret({5, 1});
  WriteDataSection(page, kNewTable, DataInputMode::NewSection, Scan(page).front(), TargetOption::CurrentSubentry);
  // Inserted before "x", the five records push "x" from index 4 to 9.
  EXPECT_EQ(page.Lines()[4], "DATA                 2          1");
  EXPECT_EQ(page.Lines()[9], "x");
}

struct ReplaceRecordsCase {
  const char* name;
  int count;
  std::vector<std::string> records;
  std::vector<std::string> result;
};

class ReplaceRecordsTest : public ::testing::TestWithParam<ReplaceRecordsCase> {};

// Traces on a–e: Fewer replaces b, c, d with x. More replaces b with x, y, z. Same replaces b, c
// with b, y. None deletes b and c.
TEST_P(ReplaceRecordsTest, GivesTheSameTextAsDeleteAndInsert) {
  MemoryLines page({"a", "b", "c", "d", "e"});
  ReplaceRecords(page, 2, GetParam().count, GetParam().records);
  EXPECT_EQ(page.Lines(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceRecordsTest,
    ::testing::Values(ReplaceRecordsCase{"Fewer", 3, {"x"}, {"a", "x", "e"}},
                      ReplaceRecordsCase{"More", 1, {"x", "y", "z"}, {"a", "x", "y", "z", "c", "d", "e"}},
                      ReplaceRecordsCase{"Same", 2, {"b", "y"}, {"a", "b", "y", "d", "e"}},
                      ReplaceRecordsCase{"None", 2, {}, {"a", "d", "e"}}),
    [](const auto& info) { return std::string(info.param.name); });

// before is a 1-based line number, and it is what EndOfFileDataLine must return.
struct EndOfFileCase {
  const char* name;
  std::vector<std::string> lines;
  int before;  // line before which the section goes
};

class EndOfFileRuleTest : public ::testing::TestWithParam<EndOfFileCase> {};

TEST_P(EndOfFileRuleTest, PlacesTheSection) {
  const EndOfFileCase& c = GetParam();
  MemoryLines page(c.lines);
  // The new section is inserted at before, so its DATA record lands at index before − 1.
  EXPECT_EQ(EndOfFileDataLine(page), c.before);
  WriteDataSection(page, kNewTable, DataInputMode::NewSection, TSubent{}, TargetOption::EndOfFile);
  EXPECT_EQ(page.Lines()[static_cast<std::size_t>(c.before - 1)], "DATA                 2          1");
}

// Traces: with ENDSUBENT, ENDENTRY and a final empty line, the section goes before ENDSUBENT (3).
// Another record before ENDENTRY gives ENDENTRY itself (4). Without the empty line the placement
// is the same. With no ENDENTRY, the section goes before the last line (4). ENDSUBENT as the last
// line but one gives 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfFileRuleTest,
    ::testing::Values(
        EndOfFileCase{"EndSubentEndEntryEmpty", {"SUBENT", "x", "ENDSUBENT", "ENDENTRY", ""}, 3},
        EndOfFileCase{"OtherThenEndEntryEmpty", {"SUBENT", "x", "NODATA", "ENDENTRY", ""}, 4},
        EndOfFileCase{"EndSubentThenEndEntry", {"SUBENT", "x", "ENDSUBENT", "ENDENTRY"}, 3},
        EndOfFileCase{"NoEndEntry", {"SUBENT", "x", "y", "z"}, 4},
        EndOfFileCase{"EndSubentLastButOne", {"SUBENT", "x", "ENDSUBENT", ""}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
