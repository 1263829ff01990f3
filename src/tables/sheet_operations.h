// The column, row, calculation and constant-value operations of the data table editor on its
// TableEditor. A button of the window calls the check of its precondition first (the message goes
// to the prompter and false comes back), opens its dialog when it has one, and on OK calls the
// operation with what the dialog holds. Every operation takes the undo copy and sets the modified
// flag; sheet numbers are used throughout (data rows start at 3), C and R are the cursor column and
// row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "core/settings.h"
#include "tables/table_editor.h"

namespace quillet {

// Accepting and closing the editor.
// "Add Data Table": refuses with "There is no data to insert." while there is no data row, and with
// the message of value_field.h when a value is a text longer than its field (the cursor goes to
// that cell); asks before a table with an empty heading or unit is written (kEmptyTitleQuestion,
// the cursor on that title). On acceptance every number longer than its field is rounded into it.
bool CanAcceptTable(TableEditor& editor, Prompter& prompter);
// "Column " + column + " has no heading or no units. Add the table anyway?"
std::string EmptyTitleQuestion(int column);
// Cancel: a modified table asks "Close without Data Table Saving?"; true when the window may close.
bool ConfirmCloseTable(const TableEditor& editor, Prompter& prompter);
// "Undo Last Action".
void UndoLastAction(TableEditor& editor);

// A count typed into the "Delete Columns" or row count dialogs: an integer, else nothing.
std::optional<int> ReadCount(std::string_view text);
inline constexpr const char* kErrorInNumberOfColumns = "Error in number of columns";
inline constexpr const char* kErrorInNumberOfRows = "Error in number of rows";

// Column operations.
// "Add", "Insert" and "Copy": fewer than 18 columns, else "Column qunatity should be less than 18".
bool CheckColumnRoom(const TableEditor& editor, Prompter& prompter);
// A new last column; on an empty sheet the sheet gets its two title rows.
void AddColumn(TableEditor& editor, const std::string& heading, const std::string& units);
// A new column at C, the others moving right; on an empty sheet the only column.
void InsertColumn(TableEditor& editor, const std::string& heading, const std::string& units);
// A copy of column C as the new last column.
bool CopyColumn(TableEditor& editor, Prompter& prompter);
// "Delete": at least one column, else " There are no columns to be deleted.".
bool CheckColumnsToDelete(const TableEditor& editor, Prompter& prompter);
// Removes count columns from C, or all from C to the last.
void DeleteColumns(TableEditor& editor, int count, bool toLastColumn);
// "Rename" (and a double click on row 1 or 2): at least 2 rows, else "There are no columns to be renamed.".
bool CheckColumnToRename(const TableEditor& editor, Prompter& prompter);
void RenameColumn(TableEditor& editor, const std::string& heading, const std::string& units);
bool MoveColumnLeft(TableEditor& editor, Prompter& prompter);
bool MoveColumnRight(TableEditor& editor, Prompter& prompter);
// "Clear All": asks "Delete all columns from data table?".
bool ClearAll(TableEditor& editor, Prompter& prompter);

// Row operations.
// "Add" and "Insert": a sheet with a column, else "Add any column to Data Table at first".
bool CheckRowsToAdd(const TableEditor& editor, Prompter& prompter);
void AddRows(TableEditor& editor, int count);
// count empty rows before R (before the first data row when R is a title row).
void InsertRows(TableEditor& editor, int count);
// "Copy": a data row at R; the undo copy is taken here, when the dialog opens.
bool CheckRowToCopy(TableEditor& editor, Prompter& prompter);
void CopyRow(TableEditor& editor, int copies);
// "Delete": a data row at R.
bool CheckRowsToDelete(const TableEditor& editor, Prompter& prompter);
void DeleteRows(TableEditor& editor, int count, bool toEndOfTable);
bool MoveRowUp(TableEditor& editor, Prompter& prompter);
bool MoveRowDown(TableEditor& editor, Prompter& prompter);

// "Calculations with columns".
enum class CalcFunction { Cos, Arccos, Root, Square, Power, Plus, Minus, Times, Divide };
inline constexpr const char* kCalcFunctionNames[] = {"COS", "ARCCOS", "ROOT", "SQUARE", "POWER", "+", "-", "*", "/"};
// POWER and the four operators take a constant.
bool NeedsConstant(CalcFunction function);
// The "Result Function" label.
std::string ResultFormula(const std::string& resultHeading, const std::string& argumentHeading,
                          CalcFunction function, const std::string& constant);

struct Calculation {
  int argumentColumn = 0;  // 0: none chosen
  std::optional<CalcFunction> function;
  int resultColumn = 0;
  std::string constant;
};

// OK of the dialog: "Not enough parameters for calculations" when something is missing.
bool CheckCalculation(const Calculation& calculation, Prompter& prompter);
// Computes the result column from the argument column, formatted with the precision the result
// column's present values suggest (from global). An arithmetic failure stops with "Error in
// calculations"; the rows already done keep their results.
bool Calculate(TableEditor& editor, const Calculation& calculation, const TPrecision& global, Prompter& prompter);

// "Column Value Set": the constant (with "." appended when it has none) into the column for every
// row between the two row numbers.
bool SetColumnValue(TableEditor& editor, int column, const std::string& constant, int startRow, int endRow,
                    Prompter& prompter);

}  // namespace quillet
