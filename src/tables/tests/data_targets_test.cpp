// The targets of the DATA command, how it writes into them, and the current edit's write that
// leaves an untouched table alone.
#include <gtest/gtest.h>

#include "core/position.h"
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

TEST(DataTargetsTest, WriteModeByWhatTheTargetHolds) {
  const MemoryLines page = FourSubentries();
  const std::vector<TSubent> subentries = Scan(page);
  EXPECT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::CurrentSubentry, 1), DataCommandWrite::AskMode);
  EXPECT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::SelectedSubentry, 3),
            DataCommandWrite::ReplaceNoData);
  EXPECT_EQ(PlanDataCommandWrite(page, subentries, TargetOption::EndOfFile, std::nullopt),
            DataCommandWrite::NewSection);
}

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
  const TextFileResult file = ReadTextFile((testing_support::ExforDir() / "entries" / "12205.txt").string());
  ASSERT_TRUE(file.error.empty()) << file.error;
  MemoryLines page = MemoryLines::FromText(file.bytes);
  const MemoryLines original = page;
  const std::vector<TSubent> subentries = Scan(page);
  const TSubent& subent = subentries[1];
  TDataSheet loaded;
  LoadDataTable(page, subent, loaded);
  ASSERT_EQ(loaded.ColumnCount(), 4);
  EXPECT_FALSE(WriteEditedDataTable(page, loaded, loaded, subent));
  EXPECT_EQ(page.Lines(), original.Lines());

  TDataSheet edited = loaded;
  edited.SetCell(3, 3, "4.80");
  EXPECT_TRUE(WriteEditedDataTable(page, loaded, edited, subent));
  TDataSheet reread;
  LoadDataTable(page, Scan(page)[1], reread);
  EXPECT_EQ(reread, edited);
}

}  // namespace
}  // namespace quillet
