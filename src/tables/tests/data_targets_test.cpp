// The targets of the DATA command, how it writes into them, and the current edit's write that
// leaves an untouched table alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/position.h"
#include "core/records.h"
#include "core/text_file.h"
#include "shared_data.h"
#include "table_pages.h"
#include "tables/data_targets.h"

namespace quillet {
namespace {

using table_pages::Left;
using table_pages::Right;
using table_pages::Scan;

// ENTRY; 001 BIB only; 002 with a table; NOSUBENT 003; 004 with NODATA; ENDENTRY.
MemoryLines FourSubentries() {
  // Lines: ENTRY is 1 and 001 takes 2–7. 002 takes 8–17, with its table at 12–16. NOSUBENT is 18,
  // 004 takes 19–24, and ENDENTRY is 25. Scan gives the indexes 0 for 001, 1 for 002, 2 for the
  // NOSUBENT record and 3 for 004.
  return MemoryLines({Left({"ENTRY", "12345"}),     Left({"SUBENT", "12345001"}), Left({"BIB"}),
                      Left({"ENDBIB"}),             Left({"NOCOMMON"}),           Left({"NODATA"}),
                      Left({"ENDSUBENT"}),          Left({"SUBENT", "12345002"}), Left({"BIB"}),
                      Left({"ENDBIB"}),             Left({"NOCOMMON"}),           Left({"DATA", "1", "1"}),
                      Left({"EN"}),                 Left({"MEV"}),                Right({"1.5"}),
                      Left({"ENDDATA"}),            Left({"ENDSUBENT"}),          Left({"NOSUBENT", "12345003"}),
                      Left({"SUBENT", "12345004"}), Left({"BIB"}),                Left({"ENDBIB"}),
                      Left({"NOCOMMON"}),           Left({"NODATA"}),             Left({"ENDSUBENT"}),
                      Left({"ENDENTRY"})});
}

// Analyses the cursor at the given 1-based line, with the other two arguments fixed for every
// test.
PositionAnalysis At(const std::vector<TSubent>& subentries, int line) {
  return AnalysePosition(subentries, line, false, nullptr);
}

struct TargetCase {
  const char* name;
  int line;                   // the cursor line
  bool currentEnabled;
  TargetOption initial;
};

class DataTargetsTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(DataTargetsTest, CurrentSubentryOnlyPastTheFirst) {
  const MemoryLines page = FourSubentries();
  const std::vector<TSubent> subentries = Scan(page);
  const DataTargets targets = BuildDataTargets(subentries, At(subentries, GetParam().line));
  EXPECT_EQ(targets.currentEnabled, GetParam().currentEnabled);
  EXPECT_EQ(targets.initial, GetParam().initial);
  // Every subentry but the first; the NOSUBENT record holds no table.
  EXPECT_EQ(targets.numbers, (std::vector<std::string>{"12345002", "12345004"}));
}

INSTANTIATE_TEST_SUITE_P(Cursor, DataTargetsTest,
                         ::testing::Values(TargetCase{"InFirst", 3, false, TargetOption::SelectedSubentry},
                                           TargetCase{"InSecond", 13, true, TargetOption::CurrentSubentry},
                                           TargetCase{"InFourth", 20, true, TargetOption::CurrentSubentry},
                                           TargetCase{"OnEntry", 1, false, TargetOption::SelectedSubentry}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DataTargetsTest, ChosenOptionNamesTheSubentry) {
  const MemoryLines page = FourSubentries();
  const std::vector<TSubent> subentries = Scan(page);
  const DataTargets targets = BuildDataTargets(subentries, At(subentries, 13));
  EXPECT_EQ(DataTargetSubent(targets, TargetOption::CurrentSubentry, 0), 1);
  EXPECT_EQ(DataTargetSubent(targets, TargetOption::SelectedSubentry, 1), 3);
  EXPECT_EQ(DataTargetSubent(targets, TargetOption::SelectedSubentry, 2), std::nullopt);
  EXPECT_EQ(DataTargetSubent(targets, TargetOption::EndOfFile, 0), std::nullopt);
}

// 002 holds a table, so the user is asked for the mode. 004 holds NODATA, which is replaced. End
// of file always writes a new section.
TEST(DataTargetsTest, WriteModeByWhatTheTargetHolds) {
  const MemoryLines page = FourSubentries();
  const std::vector<TSubent> subentries = Scan(page);
  EXPECT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::CurrentSubentry, 1), DataCommandWrite::AskMode);
  EXPECT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::SelectedSubentry, 3),
            DataCommandWrite::ReplaceNoData);
  EXPECT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::EndOfFile, std::nullopt),
            DataCommandWrite::NewSection);
}

// Writing into 004 with Replace turns its NODATA into the table. The rescanned subentry then has
// data, and no NODATA record is left between its SUBENT and ENDSUBENT.
TEST(DataTargetsTest, NoDataOfTheTargetIsReplacedNotKeptBesideTheNewTable) {
  MemoryLines page = FourSubentries();
  const std::vector<TSubent> subentries = Scan(page);
  TDataSheet sheet;
  sheet.SetCell(1, 1, "EN");
  sheet.SetCell(2, 1, "MEV");
  sheet.SetCell(3, 1, "2.5");
  ASSERT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::SelectedSubentry, 3),
            DataCommandWrite::ReplaceNoData);
  ASSERT_TRUE(WriteDataSection(page, sheet, DataInputMode::Replace, subentries[3]));
  const std::vector<TSubent> after = Scan(page);
  EXPECT_TRUE(after[3].HasData);
  int noData = 0;
  for (int line = after[3].SubentLine; line <= after[3].EndSubentLine; ++line)
    if (LineKey(page.Line(line)) == "NODATA") ++noData;
  EXPECT_EQ(noData, 0);
}

// A real entry whose records carry identification columns and ENDDATA counts.
TEST(WriteEditedDataTableTest, UntouchedTableOfARealEntryWritesNothing) {
  // The entry file is read from the test data directory, and its second subentry holds a
  // four-column table.
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / "entries" / "12205.txt").string());
  ASSERT_TRUE(file.error.empty()) << file.error;
  MemoryLines page = MemoryLines::FromText(file.bytes);
  const MemoryLines original = page;
  const std::vector<TSubent> subentries = Scan(page);
  const TSubent& subent = subentries[1];
  TDataSheet loaded;
  LoadDataTable(page, subent, loaded);
  ASSERT_EQ(loaded.ColumnCount(), 4);
  // With the loaded sheet passed as both the old and the edited sheet, nothing is written and the
  // call returns false. One changed cell makes it return true, and reloading gives back exactly
  // the edited sheet.
  EXPECT_FALSE(WriteEditedDataTable(page, loaded, loaded, subent));
  EXPECT_EQ(page.Lines(), original.Lines());

  TDataSheet edited = loaded;
  edited.SetCell(3, 3, "4.80");
  EXPECT_TRUE(WriteEditedDataTable(page, loaded, edited, subent));
  TDataSheet reread;
  LoadDataTable(page, Scan(page)[1], reread);
  EXPECT_EQ(reread, edited);
}

// The lines of the page that are not in the other, counted over the longer of the two in order.
int ChangedLines(const MemoryLines& before, const MemoryLines& after) {
  int changed = 0;
  // The comparison is by position, so one inserted or removed line makes every later line count as
  // changed.
  const int n = std::max(before.LineCount(), after.LineCount());
  for (int line = 1; line <= n; ++line)
    if (line > before.LineCount() || line > after.LineCount() || before.Line(line) != after.Line(line)) ++changed;
  return changed;
}

class EditedRealTableTest : public ::testing::Test {
 protected:
  // Each test starts from the same file. original_ keeps the text as read, page_ is the copy that
  // is edited, subent_ is Scan index 1, and loaded_ is its table as loaded before any edit.
  void SetUp() override {
    const TextFileResult file = ReadTextFile((testing_support::ExforDir() / "entries" / "12205.txt").string());
    ASSERT_TRUE(file.ok) << file.error;
    original_ = MemoryLines::FromText(file.bytes);
    page_ = original_;
    subent_ = Scan(page_)[1];
    LoadDataTable(page_, subent_, loaded_);
  }
  TDataSheet Reread() const {
    TDataSheet sheet;
    LoadDataTable(page_, Scan(page_)[1], sheet);
    return sheet;
  }

  MemoryLines original_;
  MemoryLines page_;
  TSubent subent_;
  TDataSheet loaded_;
};

// Sheet row 5 is the third value row after headings and units. Four columns fit on one record per
// row, so only the record at FirstDataLine + 2 changes.
TEST_F(EditedRealTableTest, OneCellChangesOneRecord) {
  TDataSheet edited = loaded_;
  edited.SetCell(5, 3, "4.20");
  ASSERT_TRUE(WriteEditedDataTable(page_, loaded_, edited, subent_));
  EXPECT_EQ(ChangedLines(original_, page_), 1);
  EXPECT_EQ(page_.Line(subent_.FirstDataLine + 2), Right({"63.", "3.", "4.20", "0.15"}));
  EXPECT_EQ(Reread(), edited);
}

// Removing sheet row 5 drops the third value record, so the page is one line shorter and the DATA
// record now gives 9 rows. Rows before it keep their lines, and rows after it each move up by one
// line with unchanged text.
TEST_F(EditedRealTableTest, DeletedRowLeavesTheOtherRowsAsTheyWere) {
  TDataSheet edited = loaded_;
  edited.RemoveRows(5, 1);
  ASSERT_TRUE(WriteEditedDataTable(page_, loaded_, edited, subent_));
  EXPECT_EQ(page_.LineCount(), original_.LineCount() - 1);
  EXPECT_EQ(page_.Line(subent_.DataLine), MakeDataRecord(4, 9));
  for (int row = 0; row < 10; ++row) {
    if (row == 2) continue;
    const int before = subent_.FirstDataLine + row;
    EXPECT_EQ(page_.Line(row < 2 ? before : before - 1), original_.Line(before)) << "row " << row + 1;
  }
  EXPECT_EQ(Reread(), edited);
}

// Rows 3 and 4 are the first two value rows. The DATA record, the unit record at DataLine + 2 and
// ENDDATA must keep their original text.
TEST_F(EditedRealTableTest, ExchangedRowsAndAChangedHeadingGiveNewRecordsOnlyThere) {
  TDataSheet edited = loaded_;
  edited.SwapRows(3, 4);
  edited.SetCell(kHeadingRow, 4, "ERR-T");
  ASSERT_TRUE(WriteEditedDataTable(page_, loaded_, edited, subent_));
  EXPECT_EQ(Reread(), edited);
  EXPECT_EQ(page_.Line(subent_.DataLine), original_.Line(subent_.DataLine));
  EXPECT_EQ(page_.Line(subent_.DataLine + 2), original_.Line(subent_.DataLine + 2));  // units
  EXPECT_EQ(page_.Line(subent_.EndDataLine), original_.Line(subent_.EndDataLine));
  // The heading record and one of the two exchanged rows are written anew.
  EXPECT_EQ(ChangedLines(original_, page_), 3);
}

}  // namespace
}  // namespace quillet
