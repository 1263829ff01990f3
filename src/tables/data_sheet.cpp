/*
 * Implements TDataSheet as a vector of rows of text cells, addressed from 1 by callers. Resize
 * keeps the row and column counts both zero or both positive. The insert and remove methods keep
 * that rule too, clearing the sheet when its last row or column goes.
 */
#include "tables/data_sheet.h"

#include <algorithm>
#include <utility>

namespace quillet {

namespace {
// A lasting empty string, so that Cell can return a reference for cells outside the grid.
const std::string kNoText;
}

const std::string& TDataSheet::Cell(int row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > columns_) return kNoText;
  return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void TDataSheet::SetCell(int row, int column, std::string text) {
  if (row < 1 || column < 1) return;
  // Grows only the dimension that is too small: SetCell(5, 2) on a 3 by 4 sheet gives 5 by 4.
  if (row > rows_ || column > columns_) Resize(std::max(row, rows_), std::max(column, columns_));
  cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = std::move(text);
}

void TDataSheet::Resize(int rows, int columns) {
  rows = std::max(rows, 0);
  columns = std::max(columns, 0);
  // An empty sheet has neither rows nor columns, which Empty() relies on by looking at columns
  // alone.
  if (rows == 0 || columns == 0) rows = columns = 0;
  cells_.resize(static_cast<std::size_t>(rows));
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(columns));
  rows_ = rows;
  columns_ = columns;
}

void TDataSheet::InsertRows(int before, int count) {
  // An empty sheet has no row width to copy, so nothing is inserted.
  if (count <= 0 || columns_ == 0) return;
  // A before past the end appends: 99 on a 5-row sheet inserts at row 6.
  before = std::clamp(before, 1, rows_ + 1);
  cells_.insert(cells_.begin() + (before - 1), static_cast<std::size_t>(count),
                std::vector<std::string>(static_cast<std::size_t>(columns_)));
  rows_ += count;
}

void TDataSheet::RemoveRows(int first, int count) {
  if (first < 1 || first > rows_ || count <= 0) return;
  // count is clipped at the last row.
  const int last = std::min(rows_, first + count - 1);
  cells_.erase(cells_.begin() + (first - 1), cells_.begin() + last);
  rows_ -= last - first + 1;
  // Removing every row also drops the columns.
  if (rows_ == 0) Clear();
}

void TDataSheet::InsertColumns(int before, int count) {
  // An empty sheet has no rows to widen.
  if (count <= 0 || rows_ == 0) return;
  before = std::clamp(before, 1, columns_ + 1);
  for (auto& row : cells_) row.insert(row.begin() + (before - 1), static_cast<std::size_t>(count), std::string());
  columns_ += count;
}

void TDataSheet::RemoveColumns(int first, int count) {
  if (first < 1 || first > columns_ || count <= 0) return;
  const int last = std::min(columns_, first + count - 1);
  for (auto& row : cells_) row.erase(row.begin() + (first - 1), row.begin() + last);
  columns_ -= last - first + 1;
  if (columns_ == 0) Clear();
}

void TDataSheet::SwapRows(int a, int b) {
  // Indices out of range do nothing.
  if (a < 1 || b < 1 || a > rows_ || b > rows_) return;
  std::swap(cells_[static_cast<std::size_t>(a - 1)], cells_[static_cast<std::size_t>(b - 1)]);
}

void TDataSheet::SwapColumns(int a, int b) {
  if (a < 1 || b < 1 || a > columns_ || b > columns_) return;
  for (auto& row : cells_) std::swap(row[static_cast<std::size_t>(a - 1)], row[static_cast<std::size_t>(b - 1)]);
}

}  // namespace quillet
