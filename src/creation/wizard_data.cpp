/*
 * Edits the wizard's DATA table, held in a TDataSheet, and turns it into the subentry's DATA
 * section. Columns, the row count and the values all change through these functions. AddDataColumn
 * sizes an empty sheet itself, so SetDataRowCount has no effect until a first column exists.
 * WizardDataSection falls back to NODATA for a table that is switched off or has no column.
 */
#include "creation/wizard_data.h"

#include <algorithm>

#include "core/records.h"
#include "tables/cell_value.h"
#include "tables/data_section.h"

namespace quillet {

bool HasDataRoom(const TDataSheet& sheet, Prompter& prompter) {
  if (sheet.ColumnCount() < MaxTableColumns) return true;
  prompter.ErrorDialog(kDataTableFull);
  return false;
}

bool AddDataColumn(TDataSheet& sheet, int before, const std::string& heading, const std::string& units,
                   int dataRows, Prompter& prompter) {
  if (!HasDataRoom(sheet, prompter)) return false;
  // Out-of-range positions are pulled into 1 .. ColumnCount() + 1: with 3 columns, before 0
  // becomes 1 and before 9 becomes 4, an append.
  const int at = std::clamp(before, 1, sheet.ColumnCount() + 1);
  // An empty sheet is not given InsertColumns; it is resized to the heading and unit rows plus the
  // clamped data rows in one column.
  if (sheet.Empty())
    sheet.Resize(kFirstDataRow - 1 + std::clamp(dataRows, 1, kMaxWizardDataRows), 1);
  else
    sheet.InsertColumns(at, 1);
  sheet.SetCell(kHeadingRow, at, heading);
  sheet.SetCell(kUnitRow, at, units);
  return true;
}

void DeleteDataColumn(TDataSheet& sheet, int column) {
  if (column < 1 || column > sheet.ColumnCount()) return;
  sheet.RemoveColumns(column, 1);
  // Clearing after the last column makes Empty() true again, so the next AddDataColumn resizes
  // rather than inserts.
  if (sheet.ColumnCount() == 0) sheet.Clear();
}

void SetDataRowCount(TDataSheet& sheet, int rows) {
  if (sheet.Empty()) return;
  const int wanted = std::clamp(rows, 1, kMaxWizardDataRows);
  sheet.Resize(kFirstDataRow - 1 + wanted, sheet.ColumnCount());
}

void SetDataValue(TDataSheet& sheet, int row, int column, std::string_view typed) {
  // Rows before kFirstDataRow hold headings and units and are refused here.
  if (row < kFirstDataRow || row > sheet.RowCount() || column < 1 || column > sheet.ColumnCount()) return;
  const std::string text = Trim(typed);
  // An empty text stores an empty cell and is not passed to DecimalPointRule.
  sheet.SetCell(row, column, text.empty() ? std::string() : DecimalPointRule(text));
}

std::vector<std::string> WizardDataSection(bool on, const TDataSheet& sheet) {
  if (!on || sheet.ColumnCount() == 0) return {SectionWord(kNoData)};
  return DataSectionRecords(sheet);
}

}  // namespace quillet
