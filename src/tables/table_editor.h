// The working state of the data table editor apart from its window: the sheet, the cursor cell,
// the one-level undo copy, the modified flag and the check rules. Every operation that changes
// the sheet takes the undo copy first and sets the modified flag; the window reads its controls,
// calls the operations (sheet_operations.h, value_checks.h, precision.h) and shows the result.
#pragma once

#include <array>
#include <optional>

#include "tables/data_sheet.h"
#include "tables/value_rules.h"

namespace quillet {

class TableEditor {
 public:
  TableEditor() = default;
  explicit TableEditor(TDataSheet sheet) : sheet_(std::move(sheet)) {}

  TDataSheet& Sheet() { return sheet_; }
  const TDataSheet& Sheet() const { return sheet_; }

  // The sheet as it is now becomes the undo copy, and the table counts as modified.
  void TakeUndoCopy();
  bool CanUndo() const { return undo_.has_value(); }
  // Puts the undo copy back; a second Undo is not possible.
  void Undo();

  bool Modified() const { return modified_; }
  void SetModified() { modified_ = true; }

  // The cursor cell (sheet numbers; data rows start at 3). SetCursor keeps it within the sheet.
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  void SetCursor(int row, int column);

  // The check rules of the "Check" button; cleared whenever a column is added.
  ColumnRules Rules{};
  bool RulesSetUp = false;

  // The row after the last row of the last paste; the paste dialog proposes it as its start row.
  int PasteStartRow = kFirstDataRow;

 private:
  TDataSheet sheet_;
  std::optional<TDataSheet> undo_;
  bool modified_ = false;
  int cursorRow_ = kFirstDataRow;
  int cursorColumn_ = 1;
};

}  // namespace quillet
