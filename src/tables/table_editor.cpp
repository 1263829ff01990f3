/*
 * Keeps the editor's single undo copy and cursor: each TakeUndoCopy overwrites the previous copy,
 * and Undo re-clamps the cursor to the restored sheet.
 */
#include "tables/table_editor.h"

#include <algorithm>

namespace quillet {

void TableEditor::TakeUndoCopy() {
  undo_ = sheet_;
  modified_ = true;
}

void TableEditor::Undo() {
  if (!undo_) return;
  sheet_ = std::move(*undo_);
  undo_.reset();
  SetCursor(cursorRow_, cursorColumn_);
}

void TableEditor::SetCursor(int row, int column) {
  cursorRow_ = std::clamp(row, 1, std::max(sheet_.RowCount(), 1));
  cursorColumn_ = std::clamp(column, 1, std::max(sheet_.ColumnCount(), 1));
}

}  // namespace quillet
