// The DATA table of a wizard data subentry: columns added and removed, the number of rows, typed
// values, and the section written with the subentry (read back as the data table editor reads it).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/records.h"
#include "creation/wizard_data.h"
#include "creation/wizard_entry.h"
#include "entry_checks.h"
#include "tables/data_section.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;
using testing_support::ExpectCompleteEntry;

// The wizard writes its SUBENT records with this date.
constexpr CalendarDate kDay{2026, 12, 13};

// EN in MEV and DATA in MB, three rows typed as a compiler types them.
TDataSheet TwoByThree() {
  TDataSheet sheet;
  ScriptedPrompter prompter;
  // The third argument is the row count, which the first column gives the empty table.
  EXPECT_TRUE(AddDataColumn(sheet, 1, "EN", "MEV", 3, prompter));
  EXPECT_TRUE(AddDataColumn(sheet, 2, "DATA", "MB", 3, prompter));
  // The written lines below show how typed values are normalised: "1" becomes "1." and " 98 "
  // becomes "98.".
  const char* values[3][2] = {{"1", "120.5"}, {"2.5", " 98 "}, {"1.0E1", "7.5E-1"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) SetDataValue(sheet, kFirstDataRow + r, c + 1, values[r][c]);
  EXPECT_TRUE(prompter.Messages().empty());
  return sheet;
}

TEST(WizardDataTest, TheTableIsWrittenAsTheDataEditorWritesIt) {
  // Each field is 11 characters wide with values set to the right; trailing blanks are not
  // compared.
  const Lines expected = {MakeDataRecord(2, 3),
                          "EN         DATA       ",
                          "MEV        MB         ",
                          "         1.      120.5",
                          "        2.5        98.",
                          "      1.0E1     7.5E-1",
                          "ENDDATA    "};
  const Lines written = WizardDataSection(true, TwoByThree());
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(TrimRight(written[i]), TrimRight(expected[i])) << i;
}

TEST(WizardDataTest, OffOrWithoutAColumnGivesNoData) {
  EXPECT_EQ(WizardDataSection(false, TwoByThree()), Lines{SectionWord(kNoData)});
  EXPECT_EQ(WizardDataSection(true, TDataSheet{}), Lines{SectionWord(kNoData)});
  TDataSheet sheet = TwoByThree();
  // Deleting column 1 twice removes both columns, because the second moves into the first place.
  DeleteDataColumn(sheet, 1);
  DeleteDataColumn(sheet, 1);
  EXPECT_TRUE(sheet.Empty());
  EXPECT_EQ(WizardDataSection(true, sheet), Lines{SectionWord(kNoData)});
}

TEST(WizardDataTest, ColumnsAreInsertedWhereAsked) {
  TDataSheet sheet = TwoByThree();
  ScriptedPrompter prompter;
  // The new column goes into place 2, DATA moves to column 3 with its values, and the new cells
  // start empty.
  ASSERT_TRUE(AddDataColumn(sheet, 2, "ERR-T", "PER-CENT", 9, prompter));
  EXPECT_EQ(sheet.ColumnCount(), 3);
  EXPECT_EQ(sheet.DataRowCount(), 3);  // the rows of a table that has columns stay
  EXPECT_EQ(sheet.Cell(kHeadingRow, 1), "EN");
  EXPECT_EQ(sheet.Cell(kHeadingRow, 2), "ERR-T");
  EXPECT_EQ(sheet.Cell(kUnitRow, 2), "PER-CENT");
  EXPECT_EQ(sheet.Cell(kHeadingRow, 3), "DATA");
  EXPECT_EQ(sheet.Cell(kFirstDataRow, 3), "120.5");
  EXPECT_EQ(sheet.Cell(kFirstDataRow, 2), "");
  DeleteDataColumn(sheet, 1);
  EXPECT_EQ(sheet.Cell(kHeadingRow, 1), "ERR-T");
  DeleteDataColumn(sheet, 7);  // outside: nothing
  EXPECT_EQ(sheet.ColumnCount(), 2);
}

TEST(WizardDataTest, EighteenColumnsAtMost) {
  TDataSheet sheet;
  ScriptedPrompter prompter;
  for (int c = 1; c <= MaxTableColumns; ++c) ASSERT_TRUE(AddDataColumn(sheet, c, "DATA", "MB", 1, prompter));
  // A nineteenth column is refused with one error, and the table keeps its 18 columns.
  EXPECT_FALSE(AddDataColumn(sheet, 1, "EN", "MEV", 1, prompter));
  EXPECT_EQ(sheet.ColumnCount(), MaxTableColumns);
  ASSERT_EQ(prompter.Messages().size(), 1U);
  EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
  EXPECT_EQ(prompter.Messages()[0].text, kDataTableFull);
  // 18 columns: three records to a row.
  const Lines written = WizardDataSection(true, sheet);
  // Six fields to a record: one DATA record, three records each for headings, units and the one
  // row, and ENDDATA make 11.
  EXPECT_EQ(written.size(), 1U + 3 * 3 + 1);
}

struct RowsCase {
  const char* name;
  int asked;
  int rows;
};

class DataRows : public ::testing::TestWithParam<RowsCase> {};

TEST_P(DataRows, KeptInRangeValuesKept) {
  TDataSheet sheet = TwoByThree();
  // Zero is raised to one row and 5000 is lowered to kMaxWizardDataRows; headings and the first
  // row's values stay.
  SetDataRowCount(sheet, GetParam().asked);
  EXPECT_EQ(sheet.DataRowCount(), GetParam().rows);
  EXPECT_EQ(sheet.ColumnCount(), 2);
  EXPECT_EQ(sheet.Cell(kFirstDataRow, 2), "120.5");
  EXPECT_EQ(sheet.Cell(kHeadingRow, 2), "DATA");
}

INSTANTIATE_TEST_SUITE_P(Cases, DataRows,
                         ::testing::Values(RowsCase{"Fewer", 1, 1}, RowsCase{"More", 7, 7}, RowsCase{"Zero", 0, 1},
                                           RowsCase{"TooMany", 5000, kMaxWizardDataRows}),
                         [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST(WizardDataTest, AnEmptyTableTakesItsRowsWithTheFirstColumn) {
  TDataSheet sheet;
  // A table without columns has no rows to set, so the count asked here does not make it
  // non-empty.
  SetDataRowCount(sheet, 4);
  EXPECT_TRUE(sheet.Empty());
  ScriptedPrompter prompter;
  ASSERT_TRUE(AddDataColumn(sheet, 1, "EN", "MEV", 4, prompter));
  EXPECT_EQ(sheet.DataRowCount(), 4);
}

struct ValueCase {
  const char* name;
  const char* typed;
  const char* cell;
};

class TypedValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(TypedValue, Cell) {
  TDataSheet sheet = TwoByThree();
  SetDataValue(sheet, kFirstDataRow + 1, 1, GetParam().typed);
  EXPECT_EQ(sheet.Cell(kFirstDataRow + 1, 1), GetParam().cell);
}

// Integers and exponent mantissas gain a decimal point, blanks are trimmed, and blanks alone leave
// an empty cell.
INSTANTIATE_TEST_SUITE_P(Cases, TypedValue,
                         ::testing::Values(ValueCase{"Integer", "5", "5."}, ValueCase{"Blanks", "  0.25 ", "0.25"},
                                           ValueCase{"Exponent", "1E5", "1.E5"}, ValueCase{"Empty", "", ""},
                                           ValueCase{"OnlyBlanks", "   ", ""}),
                         [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(WizardDataTest, HeadingsAndCellsOutsideAreNotTypedOver) {
  TDataSheet sheet = TwoByThree();
  const TDataSheet before = sheet;
  // The heading and unit rows, row 99 past the three rows and column 3 past the two columns are
  // all left as they were.
  SetDataValue(sheet, kHeadingRow, 1, "X");
  SetDataValue(sheet, kUnitRow, 1, "X");
  SetDataValue(sheet, 99, 1, "1");
  SetDataValue(sheet, kFirstDataRow, 3, "1");
  EXPECT_EQ(sheet, before);
}

// The entry of one reaction, one COMMON field and a 2 x 3 table: the DATA section stands between
// the COMMON section and ENDSUBENT, and the data table editor reads back the table that was typed.
TEST(WizardDataTest, TheWizardWritesTheTableWithItsSubentry) {
  WizardEntry entry;
  entry.accession = "12345";
  entry.subentries.ResetForWizard();
  // Subentry 2 is the entry's one data subentry; the written entry holds two subentries.
  TSubDiscript& record = entry.subentries.Of(2);
  record.ReactionLines = {"(26-FE-56(N,G)26-FE-57,,SIG)"};
  record.CommonOn = true;
  record.SetCommonColumns({{"EN", "MEV", "14.5"}});
  record.Data = TwoByThree();
  // The reset already turned DATA on, so assigning the table is enough for it to be written.
  ASSERT_TRUE(record.DataOn);
  const Lines records = WriteEntry(entry, kDay);
  const std::vector<TSubent> subentries = ExpectCompleteEntry(records);
  ASSERT_EQ(subentries.size(), 2U);
  const TSubent& data = subentries[1];
  EXPECT_TRUE(data.HasData);
  EXPECT_EQ(data.DataFields, 2);
  EXPECT_EQ(data.DataRows, 3);
  EXPECT_EQ(data.CommonFields, 1);
  MemoryLines page(records);
  TDataSheet read;
  LoadDataTable(page, data, read);
  // Reading the written DATA section back must give the typed table, normalised cells included.
  EXPECT_EQ(read, record.Data);
}

TEST(WizardDataTest, AResetRecordHasDataOnAndAnEmptyTableThatWritesNoData) {
  WizardEntry entry;
  entry.accession = "12345";
  entry.subentries.ResetForWizard();
  EXPECT_TRUE(entry.subentries.Of(2).DataOn);
  // The reset leaves empty tables even in subentry 20, and such a table is written as NODATA
  // although DATA is on.
  EXPECT_TRUE(entry.subentries.Of(20).Data.Empty());
  const Lines records = WriteEntry(entry, kDay);
  EXPECT_NE(std::find(records.begin(), records.end(), SectionWord(kNoData)), records.end());
}

}  // namespace
}  // namespace quillet
