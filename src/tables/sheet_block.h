// The used range of a sheet and the lookup of a sheet by name, as the readers of .xlsx and .xls files hand it on: the cells that hold
// a value, wherever they lie, become rows of texts from the first used row and column to the last.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tables/office_files.h"

namespace quillet {

// At most this many cells (the empty ones inside the used range included) are read from a sheet.
inline constexpr std::size_t kMaxSheetCells = std::size_t{4} << 20;

struct SheetCell {
  int row;     // from 1
  int column;  // from 1
  std::string text;
};

// The block from the first row and column holding a value; each row as long as its last value,
// the cells in between empty. False (and no cells) when the block would exceed kMaxSheetCells.
bool UsedRange(std::vector<SheetCell>& read, CellBlock& cells);

// The index of the sheet: the name as given, else the same name in other letter case (as the
// spreadsheet finds sheets); names.size() when there is none.
std::size_t FindSheetName(const std::vector<std::string>& names, const std::string& sheet);

}  // namespace quillet
