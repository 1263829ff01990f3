/*
 * Tests CheckEqualAbscissa over a table of cases with rows, chosen columns and flag modes,
 * comparing the group count, the marked rows and the flag texts. The SaveCheckedTable tests then
 * follow the dialog's order: load the rows, check them, and append the FLAG heading, the NO-DIM
 * unit and each row's flag as a new last cell. They then save with or without the flag column. A
 * last test fixes the column count at which a flag column still fits.
 */
#include "datachecks/equal_abscissa.h"

#include <gtest/gtest.h>

#include "page_with_table.h"

namespace quillet {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// An empty flagTexts means the check is expected to add no flag column.
struct CheckCase {
  const char* name;
  Rows rows;
  AbscissaColumns columns;
  bool flags;
  int groups;
  std::vector<bool> marked;
  std::vector<std::string> flagTexts;  // empty when no flag column
};

class EqualAbscissaTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EqualAbscissaTest, Checks) {
  const CheckCase& c = GetParam();
  const AbscissaCheck check = CheckEqualAbscissa(c.rows, c.columns, c.flags);
  EXPECT_EQ(check.groups, c.groups);
  EXPECT_EQ(check.marked, c.marked);
  // The flag column counts as added exactly when flag texts are expected.
  EXPECT_EQ(check.flagColumn, !c.flagTexts.empty());
  EXPECT_EQ(check.flags, c.flagTexts);
}

// Flags number the groups "1.", "2." in the order the groups are found. TextNotNumbers shows that
// a check with flags that finds no group adds no column. Three equal rows without flags give 2
// groups, because the middle row pairs again with the third. An X column of 0 marks nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EqualAbscissaTest,
    ::testing::Values(
        CheckCase{"FirstAndThirdWithFlags", {{"1.0"}, {"2.0"}, {"1.0"}}, {1, 0, 0}, true, 1, {true, false, true},
                  {"1.", "", "1."}},
        CheckCase{"TextNotNumbers", {{"1.0"}, {"1.00"}}, {1, 0, 0}, true, 0, {false, false}, {}},
        CheckCase{"TrimmedText", {{" 1.0"}, {"1.0 "}}, {1, 0, 0}, false, 1, {true, true}, {}},
        CheckCase{"ParameterOneDiffers", {{"1.", "a"}, {"1.", "b"}}, {1, 2, 0}, true, 0, {false, false}, {}},
        CheckCase{"ParameterTwoDiffers", {{"1.", "a", "x"}, {"1.", "a", "y"}}, {1, 2, 3}, true, 0, {false, false}, {}},
        CheckCase{"ParametersEqual", {{"1.", "a", "x"}, {"1.", "a", "x"}}, {1, 2, 3}, false, 1, {true, true}, {}},
        CheckCase{"UnchosenParameterIgnored", {{"1.", "a"}, {"1.", "b"}}, {1, 0, 0}, false, 1, {true, true}, {}},
        CheckCase{"ThreeEqualWithFlagsOneGroup", {{"1."}, {"1."}, {"1."}}, {1, 0, 0}, true, 1, {true, true, true},
                  {"1.", "1.", "1."}},
        CheckCase{"ThreeEqualWithoutFlagsCountTwice", {{"1."}, {"1."}, {"1."}}, {1, 0, 0}, false, 2,
                  {true, true, true}, {}},
        CheckCase{"TwoGroups", {{"1."}, {"2."}, {"1."}, {"2."}, {"3."}}, {1, 0, 0}, true, 2,
                  {true, true, true, true, false}, {"1.", "2.", "1.", "2.", ""}},
        CheckCase{"EmptyCellsAreEqual", {{""}, {""}}, {1, 0, 0}, false, 1, {true, true}, {}},
        CheckCase{"NoAbscissaNoCheck", {{"1."}, {"1."}}, {0, 0, 0}, true, 0, {false, false}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Six columns fill one record per row. The flag as a seventh column pushes the headings, the units
// and each row onto a second record, so two rows gain 4 lines in all.
TEST(SaveCheckedTableTest, FlagColumnTurnsOneRecordPerRowIntoTwo) {
  using datachecks_pages::PageWithTable;
  using datachecks_pages::Records;
  MemoryLines page = PageWithTable({"EN", "B", "C", "D", "E", "F"},
                                   {{"1.", "b", "c", "d", "e", "f"}, {"1.", "b2", "c2", "d2", "e2", "f2"}});
  const DataIndex index = BuildDataIndex(page);
  ASSERT_EQ(index.size(), 1u);
  TableRows shown = LoadTableRows(page, index[0]);
  const AbscissaCheck check = CheckEqualAbscissa(RowTexts(shown.rows), {1, 0, 0}, true);
  ASSERT_TRUE(check.flagColumn);
  shown.headings.emplace_back(kFlagHeading);
  shown.units.emplace_back(kFlagUnits);
  for (std::size_t r = 0; r < shown.rows.size(); ++r) shown.rows[r].push_back({check.flags[r], ""});
  const int linesBefore = page.LineCount();
  EXPECT_EQ(SaveCheckedTable(page, index[0], shown, true), 4);
  EXPECT_EQ(page.LineCount(), linesBefore + 4);
  const int data = index[0].DataLine;
  // The DATA record is rewritten for 7 fields and 2 rows, the counts the page reads back with
  // below.
  EXPECT_EQ(page.Line(data), TrimRight(MakeDataRecord(7, 2)));
  EXPECT_EQ(TrimRight(page.Line(data + 1)), TrimRight(Records({"EN", "B", "C", "D", "E", "F"}, false)[0]));
  EXPECT_EQ(page.Line(data + 2), "FLAG");
  EXPECT_EQ(TrimRight(page.Line(data + 3)), TrimRight(Records({"MEV", "MEV", "MEV", "MEV", "MEV", "MEV"}, false)[0]));
  EXPECT_EQ(page.Line(data + 4), "NO-DIM");
  EXPECT_EQ(page.Line(data + 5), Records({"1.", "b", "c", "d", "e", "f"}, true)[0]);
  // The second record of a row holds only its flag, right-justified in the first field.
  EXPECT_EQ(page.Line(data + 6), PadLeftTo("1.", ' ', 11));
  EXPECT_EQ(page.Line(data + 8), PadLeftTo("1.", ' ', 11));
  // ENDDATA follows the last inserted line, so every new record went before it.
  EXPECT_EQ(page.Line(data + 9).substr(0, 7), "ENDDATA");
  // The page reads back as a table of 7 columns and 2 rows with the flags.
  const DataIndex after = BuildDataIndex(page);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].Fields, 7);
  EXPECT_EQ(after[0].Rows, 2);
  // Cell 7 of row 2 reads back as that row's flag.
  EXPECT_EQ(LoadTableRows(page, after[0]).rows[1][6].text, "1.");
}

// With Save Flag off, only the two original columns' values are written. The one edited cell
// changes its line, the appended flag cells are dropped, and 0 lines are inserted.
TEST(SaveCheckedTableTest, WithoutSaveFlagOnlyTheValuesAreWritten) {
  MemoryLines page = datachecks_pages::PageWithTable({"EN", "Y"}, {{"1.", "5."}, {"1.", "6."}});
  const MemoryLines before = page;
  const DataIndex index = BuildDataIndex(page);
  TableRows shown = LoadTableRows(page, index[0]);
  shown.headings.emplace_back(kFlagHeading);
  shown.units.emplace_back(kFlagUnits);
  for (TableRow& row : shown.rows) row.push_back({"1", ""});
  shown.rows[1][1].text = "7.";  // edited in the table before saving
  EXPECT_EQ(SaveCheckedTable(page, index[0], shown, false), 0);
  ASSERT_EQ(page.LineCount(), before.LineCount());
  for (int n = 1; n <= page.LineCount(); ++n)
    if (n != index[0].FirstDataLine + 1) {
      EXPECT_EQ(page.Line(n), before.Line(n)) << n;
    }
  // "1." keeps its raw columns; "7." no longer matches its raw "6.", so it is right-justified by
  // ValueField.
  EXPECT_EQ(page.Line(index[0].FirstDataLine + 1), PadLeftTo("1.", ' ', 11) + PadLeftTo("7.", ' ', 11));
}

TEST(SaveCheckedTableTest, NoFlagColumnBesideEighteenColumns) {
  // Seventeen columns leave room for an eighteenth, the flag; eighteen do not.
  EXPECT_TRUE(FlagColumnFits(17));
  EXPECT_FALSE(FlagColumnFits(18));
}

}  // namespace
}  // namespace quillet
