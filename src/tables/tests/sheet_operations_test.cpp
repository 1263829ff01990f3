// The column, row, calculation and constant-value operations of the data table editor.
#include <gtest/gtest.h>

#include "tables/sheet_operations.h"

namespace quillet {
namespace {

// Row and column indices are 1-based, so rows[0][0] lands in cell (1,1).
TDataSheet Sheet(const std::vector<std::vector<std::string>>& rows) {
  TDataSheet sheet;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      sheet.SetCell(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
  return sheet;
}

// Headings A.., units U, and rows of values "r<row>c<column>".
TDataSheet Table(int columns, int dataRows) {
  TDataSheet sheet;
  // Rows 1 and 2 hold headings and units, so the sheet has dataRows + 2 rows. For example Table(2,
  // 1) is "A B", "U U", "r3c1 r3c2".
  sheet.Resize(dataRows + 2, columns);
  for (int c = 1; c <= columns; ++c) {
    sheet.SetCell(1, c, std::string(1, static_cast<char>('A' + c - 1)));
    sheet.SetCell(2, c, "U");
    for (int r = 3; r <= dataRows + 2; ++r) sheet.SetCell(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
  }
  return sheet;
}

// Collects each message text the prompter showed, in the order shown, so a test compares all its
// refusals at once.
std::vector<std::string> Errors(const ScriptedPrompter& prompter) {
  std::vector<std::string> out;
  for (const auto& m : prompter.Messages()) out.push_back(m.text);
  return out;
}

// Inserting into a sheet without columns creates the heading and units rows with the new column
// and marks the editor modified.
TEST(ColumnOperationsTest, InsertOnAnEmptySheetMakesTheFirstColumn) {
  TableEditor editor;
  InsertColumn(editor, "EN", "MEV");
  EXPECT_EQ(editor.Sheet(), Sheet({{"EN"}, {"MEV"}}));
  EXPECT_TRUE(editor.Modified());
}

TEST(ColumnOperationsTest, CopyOnAnEmptySheetIsRefused) {
  TableEditor editor;
  ScriptedPrompter prompter;
  EXPECT_FALSE(CopyColumn(editor, prompter));
  EXPECT_EQ(Errors(prompter), std::vector<std::string>{" There are no columns to be copied."});
  // A refused copy leaves the editor unmodified.
  EXPECT_FALSE(editor.Modified());
}

// At 18 columns both the room check and CopyColumn refuse, each showing the same message, and the
// sheet stays as it was.
TEST(ColumnOperationsTest, EighteenColumnsAreTheLimit) {
  TableEditor editor(Table(18, 1));
  ScriptedPrompter prompter;
  EXPECT_FALSE(CheckColumnRoom(editor, prompter));
  EXPECT_FALSE(CopyColumn(editor, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"Column qunatity should be less than 18",
                                                        "Column qunatity should be less than 18"}));
  EXPECT_EQ(editor.Sheet(), Table(18, 1));
}

// Start "A B" with the cursor in column 2. AddColumn appends ERR after the last column, and
// InsertColumn puts ANG before the cursor column. CopyColumn then appends a copy of the cursor
// column, now ANG, with its empty data cell.
TEST(ColumnOperationsTest, AddInsertAndCopy) {
  TableEditor editor(Table(2, 1));
  editor.SetCursor(3, 2);
  AddColumn(editor, "ERR", "PER-CENT");
  InsertColumn(editor, "ANG", "ADEG");
  ScriptedPrompter prompter;
  ASSERT_TRUE(CopyColumn(editor, prompter));
  EXPECT_EQ(editor.Sheet(), Sheet({{"A", "ANG", "B", "ERR", "ANG"},
                                   {"U", "ADEG", "U", "PER-CENT", "ADEG"},
                                   {"r3c1", "", "r3c2", "", ""}}));
}

// With the flag set, deletion runs from the cursor column to the last one, so a count of 1 still
// removes columns 2 and 3. The cursor moves back to column 1.
TEST(ColumnOperationsTest, DeleteToTheLastColumn) {
  TableEditor editor(Table(3, 1));
  editor.SetCursor(3, 2);
  DeleteColumns(editor, 1, true);
  EXPECT_EQ(editor.Sheet(), Table(1, 1));
  EXPECT_EQ(editor.CursorColumn(), 1);
}

// Deleting as many columns as the sheet has leaves it empty, after which the delete check refuses.
TEST(ColumnOperationsTest, DeletingEveryColumnEmptiesTheSheet) {
  TableEditor editor(Table(2, 2));
  ScriptedPrompter prompter;
  DeleteColumns(editor, 2, false);
  EXPECT_TRUE(editor.Sheet().Empty());
  EXPECT_FALSE(CheckColumnsToDelete(editor, prompter));
  EXPECT_EQ(Errors(prompter), std::vector<std::string>{" There are no columns to be deleted."});
}

// Without SetCursor the cursor is in column 1, so moving left is refused. Moving right swaps
// columns 1 and 2, and the cursor follows to column 2, the last column, where moving right is
// refused too.
TEST(ColumnOperationsTest, MovesAndTheirLimits) {
  TableEditor editor(Table(2, 1));
  ScriptedPrompter prompter;
  EXPECT_FALSE(MoveColumnLeft(editor, prompter));
  ASSERT_TRUE(MoveColumnRight(editor, prompter));
  EXPECT_EQ(editor.Sheet().Cell(1, 2), "A");
  EXPECT_EQ(editor.CursorColumn(), 2);
  EXPECT_FALSE(MoveColumnRight(editor, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"There is no way to move left.", "There is no way to move right."}));
}

TEST(ColumnOperationsTest, RenameNeedsAColumn) {
  TableEditor empty;
  ScriptedPrompter prompter;
  EXPECT_FALSE(CheckColumnToRename(empty, prompter));
  EXPECT_EQ(Errors(prompter), std::vector<std::string>{"There are no columns to be renamed."});
  TableEditor editor(Table(2, 1));
  editor.SetCursor(3, 2);
  RenameColumn(editor, "DATA", "B");
  EXPECT_EQ(editor.Sheet().Cell(1, 2), "DATA");
  EXPECT_EQ(editor.Sheet().Cell(2, 2), "B");
}

// ClearAll asks first. On Yes it empties the sheet and keeps one undo step, so a second undo
// changes nothing.
TEST(ColumnOperationsTest, UndoAfterClearAllOnceOnly) {
  TableEditor editor(Table(3, 2));
  ScriptedPrompter prompter({DialogResult::Yes});
  ASSERT_TRUE(ClearAll(editor, prompter));
  EXPECT_EQ(Errors(prompter), std::vector<std::string>{"Delete all columns from data table?"});
  EXPECT_TRUE(editor.Sheet().Empty());
  ASSERT_TRUE(editor.CanUndo());
  UndoLastAction(editor);
  EXPECT_EQ(editor.Sheet(), Table(3, 2));
  EXPECT_FALSE(editor.CanUndo());
  UndoLastAction(editor);
  EXPECT_EQ(editor.Sheet(), Table(3, 2));
}

// Answered No, the sheet is kept and the editor stays unmodified.
TEST(ColumnOperationsTest, ClearAllAnsweredNoKeepsTheTable) {
  TableEditor editor(Table(3, 2));
  ScriptedPrompter prompter({DialogResult::No});
  EXPECT_FALSE(ClearAll(editor, prompter));
  EXPECT_EQ(editor.Sheet(), Table(3, 2));
  EXPECT_FALSE(editor.Modified());
}

TEST(RowOperationsTest, AddAndInsertNeedAColumn) {
  TableEditor editor;
  ScriptedPrompter prompter;
  EXPECT_FALSE(CheckRowsToAdd(editor, prompter));
  EXPECT_EQ(Errors(prompter), std::vector<std::string>{"Add any column to Data Table at first"});
}

// From cursor (3,2), two rows added to a 3-row sheet give 5 rows. The cursor goes to row 4, the
// first new row, in column 1.
TEST(RowOperationsTest, AddPutsTheCursorOnTheFirstNewRow) {
  TableEditor editor(Table(2, 1));
  editor.SetCursor(3, 2);
  AddRows(editor, 2);
  EXPECT_EQ(editor.Sheet().RowCount(), 5);
  EXPECT_EQ(editor.CursorRow(), 4);
  EXPECT_EQ(editor.CursorColumn(), 1);
}

// From cursor row 4 the empty row goes in at 4 and r4c1 moves to 5. With the cursor on the heading
// row, the row goes in at row 3, the first data row, and the cursor moves there.
TEST(RowOperationsTest, InsertBeforeTheCursorRowNeverAboveTheTitles) {
  TableEditor editor(Table(1, 2));
  editor.SetCursor(4, 1);
  InsertRows(editor, 1);
  EXPECT_EQ(editor.Sheet(), Sheet({{"A"}, {"U"}, {"r3c1"}, {""}, {"r4c1"}}));
  editor.SetCursor(1, 1);
  InsertRows(editor, 1);
  EXPECT_EQ(editor.Sheet().Cell(1, 1), "A");
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "");
  EXPECT_EQ(editor.CursorRow(), 3);
}

// Table(2,5) has rows 3 to 7. Three copies of row 5 go in at rows 6 to 8, so r6c1 moves to row 9
// and the sheet grows to 10 rows. The cursor stays on row 5 but moves to column 1, and one undo
// removes all three copies.
TEST(RowOperationsTest, CopyRowFiveThreeTimes) {
  TableEditor editor(Table(2, 5));
  editor.SetCursor(5, 2);
  ScriptedPrompter prompter;
  ASSERT_TRUE(CheckRowToCopy(editor, prompter));
  CopyRow(editor, 3);
  for (int r : {6, 7, 8}) EXPECT_EQ(editor.Sheet().Cell(r, 2), "r5c2");
  EXPECT_EQ(editor.Sheet().Cell(9, 1), "r6c1");
  EXPECT_EQ(editor.Sheet().RowCount(), 10);
  EXPECT_EQ(editor.CursorRow(), 5);
  EXPECT_EQ(editor.CursorColumn(), 1);
  UndoLastAction(editor);
  EXPECT_EQ(editor.Sheet(), Table(2, 5));
}

// Table(2,0) has only the heading and units rows, so there is no data row to copy or delete. With
// the cursor on row 2 the refusal names that row instead.
TEST(RowOperationsTest, CopyAndDeleteNeedADataRow) {
  TableEditor titled(Table(2, 0));
  ScriptedPrompter prompter;
  EXPECT_FALSE(CheckRowToCopy(titled, prompter));
  EXPECT_FALSE(CheckRowsToDelete(titled, prompter));
  TableEditor editor(Table(2, 1));
  editor.SetCursor(2, 1);
  EXPECT_FALSE(CheckRowToCopy(editor, prompter));
  EXPECT_FALSE(CheckRowsToDelete(editor, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{" There are no rows to be copied.", " There are no Rows to be deleted.",
                                                        "Row 2 cannot be copied", "Row 2 cannot be deleted"}));
}

// With count 1 and no flag only row 4 goes, so r5c1 moves up. With the flag set from row 3 every
// data row goes, one empty data row is left, and the cursor lands on (3,1).
TEST(RowOperationsTest, DeletingEveryDataRowLeavesOneEmptyRow) {
  TableEditor editor(Table(2, 3));
  editor.SetCursor(4, 2);
  DeleteRows(editor, 1, false);
  EXPECT_EQ(editor.Sheet().Cell(4, 1), "r5c1");
  editor.SetCursor(3, 2);
  DeleteRows(editor, 0, true);
  EXPECT_EQ(editor.Sheet(), Sheet({{"A", "B"}, {"U", "U"}, {"", ""}}));
  EXPECT_EQ(editor.CursorRow(), 3);
  EXPECT_EQ(editor.CursorColumn(), 1);
}

// Table(1,3) has data rows 3 to 5. Moving row 3 down swaps it with row 4 and the cursor follows.
// Row 5, the last, cannot go down, and row 3 cannot go up past the units row.
TEST(RowOperationsTest, MoveDownAndItsLimit) {
  TableEditor editor(Table(1, 3));
  ScriptedPrompter prompter;
  editor.SetCursor(3, 1);
  ASSERT_TRUE(MoveRowDown(editor, prompter));
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "r4c1");
  EXPECT_EQ(editor.Sheet().Cell(4, 1), "r3c1");
  EXPECT_EQ(editor.CursorRow(), 4);
  editor.SetCursor(5, 1);
  EXPECT_FALSE(MoveRowDown(editor, prompter));
  editor.SetCursor(3, 1);
  EXPECT_FALSE(MoveRowUp(editor, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"There is no way to move down.", "There is no way to move up."}));
}

// Surrounding spaces are accepted. Fractions, words and empty text give no value.
TEST(CountTest, OnlyIntegers) {
  EXPECT_EQ(ReadCount(" 3 "), 3);
  EXPECT_FALSE(ReadCount("2.5"));
  EXPECT_FALSE(ReadCount("x"));
  EXPECT_FALSE(ReadCount(""));
}

// One calculation case: the function, the argument text in cell (3,1), an optional constant, and
// the text expected in the result cell (3,2). The last field says whether Calculate reports
// success.
struct CalcCase {
  const char* name;
  CalcFunction function;
  const char* argument;
  const char* constant;
  const char* result;  // the result cell afterwards
  bool ok;
};

class CalculateTest : public ::testing::TestWithParam<CalcCase> {};

TEST_P(CalculateTest, WritesTheResult) {
  const CalcCase& c = GetParam();
  TableEditor editor(Sheet({{"X", "Y"}, {"U", "U"}, {c.argument, "old"}}));
  ScriptedPrompter prompter;
  const Calculation calculation{1, c.function, 2, c.constant};
  EXPECT_EQ(Calculate(editor, calculation, TPrecision{}, prompter), c.ok);
  EXPECT_EQ(editor.Sheet().Cell(3, 2), c.result);
  if (!c.ok) {
    EXPECT_EQ(Errors(prompter), std::vector<std::string>{"Error in calculations"});
  }
}

// Results carry a decimal point, e.g. 3 squared gives "9." and 2 times 1000 gives "2.E+03". Cos of
// 60 is 0.5 and Arccos of 0.5 is 60, so angles are in degrees. Failing cases keep "old" and show
// one error message.
INSTANTIATE_TEST_SUITE_P(Cases, CalculateTest,
                         ::testing::Values(CalcCase{"Cos", CalcFunction::Cos, "60", "", "0.5", true},
                                           CalcCase{"ArccosInRange", CalcFunction::Arccos, "0.5", "", "60.", true},
                                           CalcCase{"ArccosOfTwo", CalcFunction::Arccos, "2", "", "2.", true},
                                           CalcCase{"RootOfMinusFour", CalcFunction::Root, "-4", "", "-4.", true},
                                           CalcCase{"Root", CalcFunction::Root, "16", "", "4.", true},
                                           CalcCase{"Square", CalcFunction::Square, "3", "", "9.", true},
                                           CalcCase{"Power", CalcFunction::Power, "2", "3", "8.", true},
                                           CalcCase{"Plus", CalcFunction::Plus, "2", "0.5", "2.5", true},
                                           CalcCase{"Minus", CalcFunction::Minus, "2", "0.5", "1.5", true},
                                           CalcCase{"Times", CalcFunction::Times, "2", "1000", "2.E+03", true},
                                           CalcCase{"DivideByZero", CalcFunction::Divide, "2", "0", "old", false},
                                           CalcCase{"UndefinedPower", CalcFunction::Power, "-8", "0.5", "old", false},
                                           CalcCase{"ArgumentNotANumber", CalcFunction::Square, "x", "", "old", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 4's 1E200 squared exceeds the double range, so Calculate fails there. Row 3 keeps its
// result, row 5 is left as it was, and one undo restores row 3.
TEST(CalculateTest, FailureKeepsTheRowsDoneAndUndoRestoresThem) {
  TableEditor editor(Sheet({{"X", "Y"}, {"U", "U"}, {"2.", "1.0"}, {"1E200", "2.0"}, {"3.", "3.0"}}));
  ScriptedPrompter prompter;
  EXPECT_FALSE(Calculate(editor, Calculation{1, CalcFunction::Square, 2, ""}, TPrecision{}, prompter));
  EXPECT_EQ(editor.Sheet().Cell(3, 2), "4.0");
  EXPECT_EQ(editor.Sheet().Cell(5, 2), "3.0");
  UndoLastAction(editor);
  EXPECT_EQ(editor.Sheet().Cell(3, 2), "1.0");
}

// A blank constant for Plus and a missing function are both refused with the same message. Cos
// needs no constant, so it passes.
TEST(CalculateTest, MissingParametersKeepTheDialogOpen) {
  TableEditor editor(Table(2, 1));
  ScriptedPrompter prompter;
  EXPECT_FALSE(CheckCalculation(Calculation{1, CalcFunction::Plus, 2, " "}, prompter));
  EXPECT_FALSE(CheckCalculation(Calculation{1, std::nullopt, 2, ""}, prompter));
  EXPECT_TRUE(CheckCalculation(Calculation{1, CalcFunction::Cos, 1, ""}, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"Not enough parameters for calculations",
                                                        "Not enough parameters for calculations"}));
}

// Functions are written as NAME( argument) with the constant after a comma; operators are written
// infix.
TEST(CalculateTest, ResultFormulas) {
  EXPECT_EQ(ResultFormula("Y", "X", CalcFunction::Cos, ""), "  Y = COS( X)");
  EXPECT_EQ(ResultFormula("Y", "X", CalcFunction::Power, "2"), "  Y = POWER( X,2)");
  EXPECT_EQ(ResultFormula("Y", "X", CalcFunction::Divide, "3"), "  Y = X / 3");
}

// The first row, 10, comes after the last, 4, and rows 4 through 10 are still set, while rows 3
// and 11 keep their text. The point is appended to the constant, giving "5." from "5" and "1E5."
// from "1E5".
TEST(SetValueTest, RowsInEitherOrderWithThePoint) {
  TableEditor editor(Table(2, 10));
  ScriptedPrompter prompter;
  ASSERT_TRUE(SetColumnValue(editor, 2, "5", 10, 4, prompter));
  EXPECT_EQ(editor.Sheet().Cell(3, 2), "r3c2");
  for (int r = 4; r <= 10; ++r) EXPECT_EQ(editor.Sheet().Cell(r, 2), "5.");
  EXPECT_EQ(editor.Sheet().Cell(11, 2), "r11c2");
  ASSERT_TRUE(SetColumnValue(editor, 1, "1E5", 3, 3, prompter));
  EXPECT_EQ(editor.Sheet().Cell(3, 1), "1E5.");
}

// An empty value, column 0, a value that is not a number, and row 9 past the last row 5 are each
// refused. The first two share one message, and the sheet is unchanged afterwards.
TEST(SetValueTest, Refusals) {
  TableEditor editor(Table(2, 3));
  ScriptedPrompter prompter;
  EXPECT_FALSE(SetColumnValue(editor, 1, "", 3, 5, prompter));
  EXPECT_FALSE(SetColumnValue(editor, 0, "1", 3, 5, prompter));
  EXPECT_FALSE(SetColumnValue(editor, 1, "abc", 3, 5, prompter));
  EXPECT_FALSE(SetColumnValue(editor, 1, "1", 3, 9, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"Not enough parameters for assignment",
                                                        "Not enough parameters for assignment", "Error constant value",
                                                        "Error in assignment"}));
  EXPECT_EQ(editor.Sheet(), Table(2, 3));
}

// A table without data rows cannot be accepted, and an unmodified editor closes without asking.
// After AddRows the editor is modified, so closing asks, and the scripted No keeps it open.
TEST(CloseTest, AcceptNeedsADataRowAndCancelAsksWhenModified) {
  TableEditor editor(Table(2, 0));
  ScriptedPrompter prompter({DialogResult::No});
  EXPECT_FALSE(CanAcceptTable(editor, prompter));
  EXPECT_TRUE(ConfirmCloseTable(editor, prompter));
  AddRows(editor, 1);
  EXPECT_TRUE(CanAcceptTable(editor, prompter));
  EXPECT_FALSE(ConfirmCloseTable(editor, prompter));
  EXPECT_EQ(Errors(prompter), (std::vector<std::string>{"There is no data to insert.", "Close without Data Table Saving?"}));
  EXPECT_EQ(editor.Sheet().RowCount(), 3);
}

}  // namespace
}  // namespace quillet
