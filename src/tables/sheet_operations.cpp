/*
 * Carries out the data table editor's column, row, calculation and constant-fill commands on a
 * TableEditor's sheet and cursor. Each command comes as a Check or Can function, which shows its
 * refusal through the Prompter and returns false, and an operation that changes the sheet. Most
 * changing operations call TakeUndoCopy before touching the sheet, so one Undo restores the state
 * just before the last change; CopyRow instead relies on CheckRowToCopy having taken that copy.
 * Rows and columns count from 1, with the heading and unit rows above kFirstDataRow, and the
 * cursor is moved only through SetCursor, which clamps it to the sheet.
 */
#include "tables/sheet_operations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/exfor_number.h"
#include "core/records.h"
#include "tables/cell_value.h"
#include "tables/precision.h"
#include "tables/value_field.h"

namespace quillet {

namespace {

// Shows the message as an error and returns false, so a check can refuse in a single return
// statement.
bool Refuse(Prompter& prompter, const std::string& message) {
  prompter.ErrorDialog(message);
  return false;
}

// Each row's cells of column `from` copied to column `to`.
void CopyColumnCells(TDataSheet& sheet, int from, int to) {
  // Rows run from 1, so the heading and unit cells are copied along with the data; both columns
  // must already exist.
  for (int row = 1; row <= sheet.RowCount(); ++row) sheet.SetCell(row, to, sheet.Cell(row, from));
}

// y for x, or nothing when the arithmetic fails.
std::optional<double> Evaluate(CalcFunction function, double x, double constant) {
  double y = 0;
  switch (function) {
    case CalcFunction::Cos:
      // The argument is in degrees: x = 60 gives cos(π/3) = 0.5.
      y = std::cos(x * std::numbers::pi / 180);
      break;
    case CalcFunction::Arccos:
      // The result is in degrees; an argument outside [-1, 1] is passed through unchanged, so 2
      // yields 2 rather than a failure.
      y = x >= -1 && x <= 1 ? std::acos(x) * 180 / std::numbers::pi : x;
      break;
    case CalcFunction::Root:
      // A negative argument is returned unchanged instead of failing.
      y = x >= 0 ? std::sqrt(x) : x;
      break;
    case CalcFunction::Square:
      y = x * x;
      break;
    case CalcFunction::Power:
      y = std::pow(x, constant);
      break;
    case CalcFunction::Plus:
      y = x + constant;
      break;
    case CalcFunction::Minus:
      y = x - constant;
      break;
    case CalcFunction::Times:
      y = x * constant;
      break;
    case CalcFunction::Divide:
      // Division by zero is refused before it is tried.
      if (constant == 0) return std::nullopt;
      y = x / constant;
      break;
  }
  // Catches overflow and poles that the cases do not test, e.g. POWER with x = 0 and constant -1
  // gives infinity and so fails.
  if (!std::isfinite(y)) return std::nullopt;
  return y;
}

}  // namespace

std::string EmptyTitleQuestion(int column) {
  return "Column " + std::to_string(column) + " has no heading or no units. Add the table anyway?";
}

// Checks in this order: a data row exists, no value overflows its field, then each column's
// heading and unit. The first column with an empty title asks once: Yes ends the loop, so later
// columns are not asked about, and any other answer puts the cursor on the empty heading (or on
// the unit when only that is empty) and refuses.
bool CanAcceptTable(TableEditor& editor, Prompter& prompter) {
  TDataSheet& sheet = editor.Sheet();
  if (sheet.RowCount() < kFirstDataRow) return Refuse(prompter, "There is no data to insert.");
  if (const std::optional<OverlongValue> overlong = FirstOverlongValue(sheet)) {
    editor.SetCursor(overlong->row, overlong->column);
    return Refuse(prompter, OverlongValueMessage(*overlong));
  }
  for (int column = 1; column <= sheet.ColumnCount(); ++column) {
    const bool noHeading = Trim(sheet.Cell(kHeadingRow, column)).empty();
    if (!noHeading && !Trim(sheet.Cell(kUnitRow, column)).empty()) continue;
    if (prompter.ConfirmDialog(EmptyTitleQuestion(column), false) == DialogResult::Yes) break;
    editor.SetCursor(noHeading ? kHeadingRow : kUnitRow, column);
    return false;
  }
  // Reached only on acceptance; the table is marked modified only when FitSheetValues reports a
  // positive count.
  if (FitSheetValues(sheet) > 0) editor.SetModified();
  return true;
}

bool ConfirmCloseTable(const TableEditor& editor, Prompter& prompter) {
  if (!editor.Modified()) return true;
  return prompter.ConfirmDialog("Close without Data Table Saving?", false) == DialogResult::Yes;
}

void UndoLastAction(TableEditor& editor) { editor.Undo(); }

// Trims the text, reads it as an integer and rejects values outside int's range, e.g. " 12 " gives
// 12 while "3000000000" gives nothing.
std::optional<int> ReadCount(std::string_view text) {
  long long value = 0;
  if (!ReadsAsInteger(Trim(text), &value) || value < std::numeric_limits<int>::min() ||
      value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(value);
}

bool CheckColumnRoom(const TableEditor& editor, Prompter& prompter) {
  if (editor.Sheet().ColumnCount() >= MaxTableColumns)
    return Refuse(prompter, "Column qunatity should be less than " + std::to_string(MaxTableColumns));
  return true;
}

// Appends at ColumnCount() + 1 and raises the row count to at least 2 so the heading and unit
// cells exist; an empty sheet becomes 2 rows by 1 column. The room check is the caller's job, and
// RulesSetUp is cleared because the column layout changed.
void AddColumn(TableEditor& editor, const std::string& heading, const std::string& units) {
  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  const int column = sheet.ColumnCount() + 1;
  sheet.Resize(std::max(sheet.RowCount(), 2), column);
  sheet.SetCell(kHeadingRow, column, heading);
  sheet.SetCell(kUnitRow, column, units);
  editor.RulesSetUp = false;
}

// An empty sheet has no column to insert before, so it appends instead and puts the cursor in
// column 1; otherwise the new column takes the cursor column's place and the old one moves right.
void InsertColumn(TableEditor& editor, const std::string& heading, const std::string& units) {
  if (editor.Sheet().Empty()) {
    AddColumn(editor, heading, units);
    editor.SetCursor(editor.CursorRow(), 1);
    return;
  }
  editor.TakeUndoCopy();
  const int column = editor.CursorColumn();
  editor.Sheet().InsertColumns(column, 1);
  editor.Sheet().SetCell(kHeadingRow, column, heading);
  editor.Sheet().SetCell(kUnitRow, column, units);
  editor.RulesSetUp = false;
}

bool CopyColumn(TableEditor& editor, Prompter& prompter) {
  if (!CheckColumnRoom(editor, prompter)) return false;
  // Fewer than 2 rows means there is no titled column to copy.
  if (editor.Sheet().RowCount() < 2) return Refuse(prompter, " There are no columns to be copied.");
  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  const int column = sheet.ColumnCount() + 1;
  sheet.Resize(sheet.RowCount(), column);
  // The source is the cursor column; its heading and unit come along with the data.
  CopyColumnCells(sheet, editor.CursorColumn(), column);
  editor.RulesSetUp = false;
  return true;
}

bool CheckColumnsToDelete(const TableEditor& editor, Prompter& prompter) {
  if (editor.Sheet().ColumnCount() < 1) return Refuse(prompter, " There are no columns to be deleted.");
  return true;
}

// The count is clamped to the columns from the cursor to the last: with 5 columns and the cursor
// on 4, available is 2, so a count of 7 removes 2. A zero or negative count does nothing and takes
// no undo copy.
void DeleteColumns(TableEditor& editor, int count, bool toLastColumn) {
  const int first = editor.CursorColumn();
  const int available = editor.Sheet().ColumnCount() - first + 1;
  count = toLastColumn ? available : std::clamp(count, 0, available);
  if (count <= 0) return;
  editor.TakeUndoCopy();
  editor.Sheet().RemoveColumns(first, count);
  // SetCursor pulls the column back into range when the removed columns were the last ones.
  editor.SetCursor(editor.CursorRow(), first);
}

bool CheckColumnToRename(const TableEditor& editor, Prompter& prompter) {
  if (editor.Sheet().RowCount() < 2) return Refuse(prompter, "There are no columns to be renamed.");
  return true;
}

// No check of its own: CheckColumnToRename must have passed, since the heading and unit rows are
// written directly.
void RenameColumn(TableEditor& editor, const std::string& heading, const std::string& units) {
  editor.TakeUndoCopy();
  editor.Sheet().SetCell(kHeadingRow, editor.CursorColumn(), heading);
  editor.Sheet().SetCell(kUnitRow, editor.CursorColumn(), units);
}

bool MoveColumnLeft(TableEditor& editor, Prompter& prompter) {
  const int c = editor.CursorColumn();
  // Column 1 has no left neighbour, and fewer than 2 rows means there are no titled columns.
  if (editor.Sheet().RowCount() < 2 || c < 2) return Refuse(prompter, "There is no way to move left.");
  editor.TakeUndoCopy();
  editor.Sheet().SwapColumns(c, c - 1);
  editor.SetCursor(editor.CursorRow(), c - 1);
  return true;
}

bool MoveColumnRight(TableEditor& editor, Prompter& prompter) {
  const int c = editor.CursorColumn();
  if (editor.Sheet().RowCount() < 2 || c >= editor.Sheet().ColumnCount())
    return Refuse(prompter, "There is no way to move right.");
  editor.TakeUndoCopy();
  editor.Sheet().SwapColumns(c, c + 1);
  editor.SetCursor(editor.CursorRow(), c + 1);
  return true;
}

bool ClearAll(TableEditor& editor, Prompter& prompter) {
  if (prompter.ConfirmDialog("Delete all columns from data table?", false) != DialogResult::Yes) return false;
  editor.TakeUndoCopy();
  editor.Sheet().Clear();
  // SetCursor clamps this to whatever size the cleared sheet has.
  editor.SetCursor(kFirstDataRow, 1);
  return true;
}

bool CheckRowsToAdd(const TableEditor& editor, Prompter& prompter) {
  if (editor.Sheet().RowCount() < 2) return Refuse(prompter, "Add any column to Data Table at first");
  return true;
}

// Appends after the last row, so on a sheet with only title rows the new rows start at
// kFirstDataRow; the cursor goes to the first new row.
void AddRows(TableEditor& editor, int count) {
  if (count <= 0) return;
  editor.TakeUndoCopy();
  const int first = editor.Sheet().RowCount() + 1;
  editor.Sheet().InsertRows(first, count);
  editor.SetCursor(first, 1);
}

void InsertRows(TableEditor& editor, int count) {
  if (count <= 0) return;
  editor.TakeUndoCopy();
  // Rows never go above the headings and units.
  const int row = std::max(editor.CursorRow(), kFirstDataRow);
  editor.Sheet().InsertRows(row, count);
  editor.SetCursor(row, 1);
}

// Unlike the other checks, this one takes the undo copy itself, because CopyRow does not.
bool CheckRowToCopy(TableEditor& editor, Prompter& prompter) {
  const int r = editor.CursorRow();
  if (editor.Sheet().RowCount() < kFirstDataRow) return Refuse(prompter, " There are no rows to be copied.");
  if (r < kFirstDataRow) return Refuse(prompter, "Row " + std::to_string(r) + " cannot be copied");
  editor.TakeUndoCopy();
  return true;
}

void CopyRow(TableEditor& editor, int copies) {
  const int r = editor.CursorRow();
  if (copies > 0 && r >= kFirstDataRow) {
    TDataSheet& sheet = editor.Sheet();
    // Copies go directly below R: with copies = 2 and R = 5, rows 6 and 7 are inserted and filled
    // from row 5, and the old row 6 moves to row 8.
    sheet.InsertRows(r + 1, copies);
    for (int k = 1; k <= copies; ++k)
      for (int c = 1; c <= sheet.ColumnCount(); ++c) sheet.SetCell(r + k, c, sheet.Cell(r, c));
    // Marks the table modified itself, since no TakeUndoCopy happens here.
    editor.SetModified();
  }
  editor.SetCursor(r, 1);
}

bool CheckRowsToDelete(const TableEditor& editor, Prompter& prompter) {
  const int r = editor.CursorRow();
  if (editor.Sheet().RowCount() < kFirstDataRow) return Refuse(prompter, " There are no Rows to be deleted.");
  if (r < kFirstDataRow) return Refuse(prompter, "Row " + std::to_string(r) + " cannot be deleted");
  return true;
}

void DeleteRows(TableEditor& editor, int count, bool toEndOfTable) {
  const int first = editor.CursorRow();
  const int available = editor.Sheet().RowCount() - first + 1;
  // Title rows are never deleted.
  if (first < kFirstDataRow) return;
  // Clamped like DeleteColumns: with 10 rows and the cursor on row 8, at most 3 rows go.
  count = toEndOfTable ? available : std::clamp(count, 0, available);
  if (count <= 0) return;
  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  sheet.RemoveRows(first, count);
  // When every data row is gone, the sheet is resized back to kFirstDataRow rows so a data row
  // remains for the cursor.
  if (sheet.RowCount() < kFirstDataRow) {
    sheet.Resize(kFirstDataRow, sheet.ColumnCount());
    editor.SetCursor(kFirstDataRow, 1);
    return;
  }
  editor.SetCursor(first, editor.CursorColumn());
}

bool MoveRowUp(TableEditor& editor, Prompter& prompter) {
  const int r = editor.CursorRow();
  // The first data row cannot move up, since that would swap it with the unit row.
  if (r < kFirstDataRow + 1 || r > editor.Sheet().RowCount()) return Refuse(prompter, "There is no way to move up.");
  editor.TakeUndoCopy();
  editor.Sheet().SwapRows(r, r - 1);
  editor.SetCursor(r - 1, editor.CursorColumn());
  return true;
}

bool MoveRowDown(TableEditor& editor, Prompter& prompter) {
  const int r = editor.CursorRow();
  if (r < kFirstDataRow || r >= editor.Sheet().RowCount()) return Refuse(prompter, "There is no way to move down.");
  editor.TakeUndoCopy();
  editor.Sheet().SwapRows(r, r + 1);
  editor.SetCursor(r + 1, editor.CursorColumn());
  return true;
}

// Relies on the enum order: Power and every value after it take a constant.
bool NeedsConstant(CalcFunction function) { return function >= CalcFunction::Power; }

std::string ResultFormula(const std::string& resultHeading, const std::string& argumentHeading,
                          CalcFunction function, const std::string& constant) {
  // kCalcFunctionNames is indexed by the enum's value, so both lists must keep the same order.
  const std::string name = kCalcFunctionNames[static_cast<int>(function)];
  std::string formula = "  " + resultHeading + " = ";
  // Produces, e.g., "  Y = POWER( X,2)", "  Y = COS( X)" and "  Y = X + 3".
  if (function == CalcFunction::Power) return formula + name + "( " + argumentHeading + "," + constant + ")";
  if (!NeedsConstant(function)) return formula + name + "( " + argumentHeading + ")";
  return formula + argumentHeading + " " + name + " " + constant;
}

bool CheckCalculation(const Calculation& calculation, Prompter& prompter) {
  // A column of 0 means none was chosen; the constant matters only for functions that take one,
  // and then it must not be blank.
  const bool complete = calculation.argumentColumn > 0 && calculation.function && calculation.resultColumn > 0 &&
                        (!NeedsConstant(*calculation.function) || !Trim(calculation.constant).empty());
  if (!complete) return Refuse(prompter, "Not enough parameters for calculations");
  return true;
}

bool Calculate(TableEditor& editor, const Calculation& calculation, const TPrecision& global, Prompter& prompter) {
  if (!CheckCalculation(calculation, prompter)) return false;
  double constant = 0;
  if (NeedsConstant(*calculation.function)) {
    // The constant is parsed before the undo copy, so a bad constant leaves the sheet untouched.
    const std::optional<double> read = ReadExforNumber(calculation.constant);
    if (!read) return Refuse(prompter, "Error in calculations");
    constant = *read;
  }
  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  // The precision is taken from the result column's values before the loop overwrites them.
  const TPrecision precision = AnalyseColumn(sheet, calculation.resultColumn, global);
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row) {
    const std::optional<double> x = ReadExforNumber(sheet.Cell(row, calculation.argumentColumn));
    // Rows whose argument is not a number keep their old result cell.
    if (!x) continue;
    const std::optional<double> y = Evaluate(*calculation.function, *x, constant);
    // Rows already done keep their new values; Undo restores the sheet as it was before the loop.
    if (!y) return Refuse(prompter, "Error in calculations");
    sheet.SetCell(row, calculation.resultColumn, FormatNumber(precision, *y));
  }
  return true;
}

bool SetColumnValue(TableEditor& editor, int column, const std::string& constant, int startRow, int endRow,
                    Prompter& prompter) {
  const std::string text = Trim(constant);
  // A missing column or blank constant is refused before the constant is parsed.
  if (column < 1 || text.empty()) return Refuse(prompter, "Not enough parameters for assignment");
  if (!ReadExforNumber(text)) return Refuse(prompter, "Error constant value");
  // The row bounds may come in either order: 9 and 4 fill rows 4 to 9.
  const int first = std::min(startRow, endRow);
  const int last = std::max(startRow, endRow);
  if (column > editor.Sheet().ColumnCount() || first < kFirstDataRow || last > editor.Sheet().RowCount())
    return Refuse(prompter, "Error in assignment");
  editor.TakeUndoCopy();
  // A constant without a decimal point gets one: "5" is written as "5.", while "2.5" stays as it
  // is.
  const std::string value = text.find('.') == std::string::npos ? text + "." : text;
  for (int row = first; row <= last; ++row)
    editor.Sheet().SetCell(row, column, NormalizeCellValue(value, row, CellSource::Program));
  return true;
}

}  // namespace quillet
