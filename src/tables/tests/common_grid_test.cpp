// The column grid of the COMMON editor and where the COMMON command writes.
#include <gtest/gtest.h>

#include "tables/common_grid.h"
#include "table_pages.h"

namespace quillet {
namespace {

std::vector<std::string> Errors(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

struct ValueCase {
  const char* typed;
  const char* shown;
};

class CommonValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CommonValueTest, GetsItsPoint) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  ASSERT_TRUE(grid.Add("EN", "MEV", GetParam().typed, prompter));
  EXPECT_EQ(grid.Columns()[0].Value, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommonValueTest,
                         ::testing::Values(ValueCase{"0.5", "0.5"}, ValueCase{"5", "5."}, ValueCase{"1E5", "1E5."}));

TEST(CommonGridTest, InsertMoveAndDelete) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  grid.Add("A", "U", "1.", prompter);
  grid.Add("B", "U", "2.", prompter);
  grid.SetCursor(2);
  grid.Insert("C", "U", "3.", prompter);
  ASSERT_EQ(grid.ColumnCount(), 3);
  EXPECT_EQ(grid.Columns()[1].Heading, "C");
  EXPECT_TRUE(grid.MoveLeftEnabled());
  EXPECT_TRUE(grid.MoveRightEnabled());
  grid.MoveLeft();
  EXPECT_EQ(grid.Columns()[0].Heading, "C");
  EXPECT_EQ(grid.Cursor(), 1);
  EXPECT_FALSE(grid.MoveLeftEnabled());
  grid.MoveRight();
  EXPECT_EQ(grid.Columns()[1].Heading, "C");
  EXPECT_EQ(grid.Cursor(), 2);
  grid.SetCursor(3);
  grid.Delete();
  EXPECT_EQ(grid.ColumnCount(), 2);
  EXPECT_EQ(grid.Cursor(), 2);
}

TEST(CommonGridTest, DeletingTheOnlyColumnLeavesNothingToAccept) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  grid.Add("EN", "MEV", "1.", prompter);
  EXPECT_TRUE(grid.CanAccept(prompter));
  grid.Delete();
  EXPECT_FALSE(grid.DeleteEnabled());
  EXPECT_FALSE(grid.MoveLeftEnabled());
  EXPECT_FALSE(grid.MoveRightEnabled());
  EXPECT_FALSE(grid.CanAccept(prompter));
  EXPECT_EQ(Errors(prompter), std::vector<std::string>{"Code is not determined"});
}

TEST(CommonGridTest, EighteenColumnsAtMost) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  for (int i = 0; i < 18; ++i) ASSERT_TRUE(grid.Add("H", "U", "1.", prompter));
  EXPECT_FALSE(grid.Add("H", "U", "1.", prompter));
  EXPECT_FALSE(grid.Insert("H", "U", "1.", prompter));
  EXPECT_EQ(grid.ColumnCount(), 18);
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"Column qunatity should be less than 18",
                                                        "Column qunatity should be less than 18"}));
}

TEST(CommonGridTest, AddEnabledWhileAllThreeBoxesHoldText) {
  EXPECT_TRUE(CommonGrid::AddEnabled("EN", "MEV", "1"));
  EXPECT_FALSE(CommonGrid::AddEnabled("EN", "MEV", " "));
}

TEST(CommonGridTest, LoadShowsTheSectionRead) {
  TCommonTable table;
  FillCommonTable({{"EN", "MEV", "14."}, {"ANG", "ADEG", "90."}}, false, table);
  CommonGrid grid;
  grid.Load(table);
  EXPECT_EQ(grid.Columns(), (std::vector<TCmnRec>{{"EN", "MEV", "14."}, {"ANG", "ADEG", "90."}}));
}

TEST(CommonModeTest, ModeFollowsTheTarget) {
  using table_pages::Left;
  const MemoryLines page({Left({"SUBENT", "12345002"}), Left({"BIB"}), Left({"ENDBIB"}), Left({"NOCOMMON"}),
                          Left({"NODATA"}), Left({"ENDSUBENT"}), Left({"SUBENT", "12345003"}), Left({"BIB"}),
                          Left({"ENDBIB"}), Left({"COMMON", "1", "3"}), Left({"EN"}), Left({"MEV"}), Left({"1."}),
                          Left({"ENDCOMMON"}), Left({"NODATA"}), Left({"ENDSUBENT"})});
  const auto subentries = table_pages::Scan(page);
  ASSERT_EQ(subentries.size(), 2u);
  EXPECT_EQ(CommonModeFor(page, subentries[0], false), CommonInputMode::ReplaceNoCommon);
  EXPECT_EQ(CommonModeFor(page, subentries[0], true), CommonInputMode::EndOfFile);
  EXPECT_FALSE(NeedsCommonInputMode(subentries[0], false));
  EXPECT_TRUE(NeedsCommonInputMode(subentries[1], false));
  // "End of File" writes a second section without asking.
  EXPECT_FALSE(NeedsCommonInputMode(subentries[1], true));
  EXPECT_EQ(CommonModeFor(page, TSubent{}, false), CommonInputMode::AfterBib);
}

}  // namespace
}  // namespace quillet
