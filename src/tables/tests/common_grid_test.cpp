// The column grid of the COMMON editor and where the COMMON command writes.
#include <gtest/gtest.h>

#include <optional>

#include "tables/common_grid.h"
#include "table_pages.h"

namespace quillet {
namespace {

// Flattens the prompter's recorded messages into their texts, in the order shown, so a test can
// compare the whole sequence of errors and questions at once; an empty vector means nothing was
// shown.
std::vector<std::string> Errors(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

// One row of the value table: the text typed into the value box and the text the grid stores for
// it.
struct ValueCase {
  const char* typed;
  const char* shown;
};

class CommonValueTest : public ::testing::TestWithParam<ValueCase> {};

// Add normalizes the typed value before storing it in the first column: text that already holds a
// point stays as typed ("0.5"), and a plain integer or an exponent form without a point gets a
// trailing point ("5" gives "5.", "1E5" gives "1E5.").
TEST_P(CommonValueTest, GetsItsPoint) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  ASSERT_TRUE(grid.Add("EN", "MEV", GetParam().typed, prompter));
  EXPECT_EQ(grid.Columns()[0].Value, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommonValueTest,
                         ::testing::Values(ValueCase{"0.5", "0.5"}, ValueCase{"5", "5."}, ValueCase{"1E5", "1E5."}));

// The cursor is 1-based. After A and B, SetCursor(2) selects B, and Insert puts C at that
// position, giving A, C, B with the cursor on C. Both moves are allowed in the middle. MoveLeft
// swaps C with A and the cursor follows it to 1, where moving left is disabled. MoveRight restores
// A, C, B with the cursor at 2. Deleting the last column with the cursor at 3 leaves the cursor on
// the new last column, 2.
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

// One column passes CanAccept without any message, because only one message is expected in the
// end. After the delete the grid is empty, so Delete and both moves are disabled, and CanAccept
// fails with exactly one error.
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

// The first 18 Adds succeed. The 19th Add and the Insert are each refused with one message, and
// the count stays at 18.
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

// AddEnabled is a static check on the three box texts. A value of only a space counts as empty and
// disables Add.
TEST(CommonGridTest, AddEnabledWhileAllThreeBoxesHoldText) {
  EXPECT_TRUE(CommonGrid::AddEnabled("EN", "MEV", "1"));
  EXPECT_FALSE(CommonGrid::AddEnabled("EN", "MEV", " "));
}

// Load copies the table's columns in their order, heading, units and value together, into the
// grid.
TEST(CommonGridTest, LoadShowsTheSectionRead) {
  TCommonTable table;
  FillCommonTable({{"EN", "MEV", "14."}, {"ANG", "ADEG", "90."}}, false, table);
  CommonGrid grid;
  grid.Load(table);
  EXPECT_EQ(grid.Columns(), (std::vector<TCmnRec>{{"EN", "MEV", "14."}, {"ANG", "ADEG", "90."}}));
}

// The page holds two subentries: 12345002 with NOCOMMON and 12345003 with a one-column COMMON
// section. The third argument selects the end-of-file placement.
TEST(CommonModeTest, ModeFollowsTheTarget) {
  using table_pages::Left;
  const MemoryLines page({Left({"SUBENT", "12345002"}), Left({"BIB"}), Left({"ENDBIB"}), Left({"NOCOMMON"}),
                          Left({"NODATA"}), Left({"ENDSUBENT"}), Left({"SUBENT", "12345003"}), Left({"BIB"}),
                          Left({"ENDBIB"}), Left({"COMMON", "1", "3"}), Left({"EN"}), Left({"MEV"}), Left({"1."}),
                          Left({"ENDCOMMON"}), Left({"NODATA"}), Left({"ENDSUBENT"})});
  const auto subentries = table_pages::Scan(page);
  ASSERT_EQ(subentries.size(), 2u);
  // A target that holds NOCOMMON gets ReplaceNoCommon, unless end of file is chosen, which always
  // gives EndOfFile.
  EXPECT_EQ(CommonModeFor(page, subentries[0], false), CommonInputMode::ReplaceNoCommon);
  EXPECT_EQ(CommonModeFor(page, subentries[0], true), CommonInputMode::EndOfFile);
  // The input-mode question is needed only when the target already has a COMMON section and end of
  // file is not chosen.
  EXPECT_FALSE(NeedsCommonInputMode(subentries[0], false));
  EXPECT_TRUE(NeedsCommonInputMode(subentries[1], false));
  // "End of File" writes a second section without asking.
  EXPECT_FALSE(NeedsCommonInputMode(subentries[1], true));
  // A default TSubent, which Scan did not produce, places the new section after BIB.
  EXPECT_EQ(CommonModeFor(page, TSubent{}, false), CommonInputMode::AfterBib);
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// corrections are the texts the scripted correction dialog returns in turn, where nullopt stands
// for a cancelled dialog. answers are the replies to yes/no questions. taken is what SetValue must
// return, and messages lists every message the prompter shows.
struct InPlaceCase {
  const char* name;
  const char* heading;
  const char* typed;
  std::vector<std::optional<std::string>> corrections;
  std::vector<DialogResult> answers;
  bool taken;
  const char* value;  // the value afterwards
  std::vector<std::string> messages;
};

class CommonValueInPlaceTest : public ::testing::TestWithParam<InPlaceCase> {};

// A value corrected in its cell goes through the checks of an imported DATA value.
TEST_P(CommonValueInPlaceTest, ChecksTheTypedValue) {
  // Column 1 is a DATA column with value "1."; column 2 gets the case's heading and the value
  // "5.". SetValue(2, ...) edits only column 2, which is checked afterwards by the unchanged "1."
  // of column 1.
  const InPlaceCase& c = GetParam();
  CommonGrid grid;
  ScriptedPrompter prompter({c.answers.begin(), c.answers.end()});
  ASSERT_TRUE(grid.Add("DATA", "B", "1.", prompter));
  ASSERT_TRUE(grid.Add(c.heading, "U", "5.", prompter));
  ScriptedCorrector corrector({c.corrections.begin(), c.corrections.end()});
  EXPECT_EQ(grid.SetValue(2, c.typed, corrector, prompter), c.taken);
  EXPECT_EQ(grid.Columns()[1].Value, c.value);
  EXPECT_EQ(grid.Columns()[0].Value, "1.");
  EXPECT_EQ(Errors(prompter), c.messages);
  // The correction dialog shows the units above the value.
  for (const CorrectionRequest& request : corrector.Requests()) EXPECT_EQ(request.above, "U");
}

// Traces: "14" gains a point. "1.4+1" is kept as an exponent form. "0" under EN goes to the
// correction dialog, which returns "2", stored as "2.". "abc" under DATA is cancelled in the
// dialog, then "Stop input data?" is answered No, so the old "5." stays. Blank text is refused
// with one message. "1.23456789E+04" is rounded to "1.234568E+4", which is exactly 11 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommonValueInPlaceTest,
    ::testing::Values(InPlaceCase{"PlainValue", "EN", "14.2", {}, {}, true, "14.2", {}},
                      InPlaceCase{"PointAdded", "EN", "14", {}, {}, true, "14.", {}},
                      InPlaceCase{"ExforNotation", "EN", "1.4+1", {}, {}, true, "1.4+1", {}},
                      InPlaceCase{"ZeroEnergyCorrected", "EN", "0", {std::string("2")}, {}, true, "2.", {}},
                      InPlaceCase{"TextCancelledIsNotTaken", "DATA", "abc", {std::nullopt}, {DialogResult::No}, false,
                                  "5.", {"Stop input data?"}},
                      InPlaceCase{"EmptyIsRefused", "DATA", "  ", {}, {}, false, "5.", {"New value is wrong"}},
                      InPlaceCase{"LongNumberRounded", "DATA", "1.23456789E+04", {}, {}, true, "1.234568E+4", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// On an empty grid, column 1 lies outside it: SetValue returns false and no column is created.
TEST(CommonValueInPlaceTest, OutsideTheGridNothingChanges) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  ScriptedCorrector corrector;
  EXPECT_FALSE(grid.SetValue(1, "1.", corrector, prompter));
  EXPECT_TRUE(grid.Columns().empty());
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

// A long number is rounded to 11 characters: "12345.6789012" gives "12345.67890". Text gets its
// trailing point first, so "about twelve." is 13 characters and is refused by both Add and Insert.
// The message names the position the column would take: 2 after the existing column for Add, and 1
// for Insert.
TEST(CommonValueFieldTest, ALongNumberIsRoundedALongTextRefused) {
  CommonGrid grid;
  ScriptedPrompter prompter;
  ASSERT_TRUE(grid.Add("EN", "MEV", "12345.6789012", prompter));
  EXPECT_EQ(grid.Columns()[0].Value, "12345.67890");
  EXPECT_FALSE(grid.Add("DATA", "B", "about twelve", prompter));
  EXPECT_FALSE(grid.Insert("DATA", "B", "about twelve", prompter));
  EXPECT_EQ(grid.ColumnCount(), 1);
  EXPECT_EQ(Errors(prompter),
            (std::vector<std::string>{"Value about twelve. in column 2 does not fit into 11 characters",
                                      "Value about twelve. in column 1 does not fit into 11 characters"}));
}

}  // namespace
}  // namespace quillet
