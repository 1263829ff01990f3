// The sheet of the data table editor: a grid of text cells with the column headings in row 1,
// the units in row 2 and the values from row 3 on, one column per table column (at most 18).
// Cells hold text exactly as it will be written into the DATA section; the sheet knows no
// numbers. Rows and columns are counted from 1; reading outside the grid gives an empty text.
#pragma once

#include <string>
#include <vector>

#include "core/structure.h"

namespace quillet {

inline constexpr int MaxTableColumns = kMaxTableColumns;
// Rows 1 and 2 of the sheet: headings and units; data rows start at row 3.
inline constexpr int kHeadingRow = 1;
inline constexpr int kUnitRow = 2;
inline constexpr int kFirstDataRow = 3;

class TDataSheet {
 public:
  int ColumnCount() const { return columns_; }
  int RowCount() const { return rows_; }
  // Data rows: the row count minus the two title rows.
  int DataRowCount() const { return rows_ > 2 ? rows_ - 2 : 0; }
  bool Empty() const { return columns_ == 0; }

  const std::string& Cell(int row, int column) const;
  // Grows the sheet when the cell lies outside it.
  void SetCell(int row, int column, std::string text);

  // New cells are empty; cells outside the new size are dropped.
  void Resize(int rows, int columns);
  void Clear() { Resize(0, 0); }

  // count empty rows before row `before` (RowCount() + 1 appends).
  void InsertRows(int before, int count);
  void RemoveRows(int first, int count);
  void InsertColumns(int before, int count);
  void RemoveColumns(int first, int count);
  void SwapRows(int a, int b);
  void SwapColumns(int a, int b);

  friend bool operator==(const TDataSheet&, const TDataSheet&) = default;

 private:
  int rows_ = 0;
  int columns_ = 0;
  std::vector<std::vector<std::string>> cells_;  // [row - 1][column - 1]
};

}  // namespace quillet
