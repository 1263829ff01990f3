/*
 * Turns the scattered cells a sheet reader found into dense rows of texts, and finds a sheet by
 * name, preferring an exact match to one that differs only in letter case.
 */
#include "tables/sheet_block.h"

#include <algorithm>
#include <climits>

#include "core/windows1251.h"

namespace quillet {

bool UsedRange(std::vector<SheetCell>& read, CellBlock& cells) {
  cells.clear();
  if (read.empty()) return true;
  int top = INT_MAX, left = INT_MAX, bottom = 0;
  for (const auto& cell : read) {
    top = std::min(top, cell.row);
    bottom = std::max(bottom, cell.row);
    left = std::min(left, cell.column);
  }
  // Checked before the lengths vector is allocated, so a huge row span fails without allocating
  // it.
  if (static_cast<std::size_t>(bottom - top) >= kMaxSheetCells) return false;
  // Example: cells at (2,3) and (4,5) give top 2, left 3, bottom 4 and lengths 1, 0, 3, so row 3
  // becomes an empty row.
  std::vector<int> lengths(static_cast<std::size_t>(bottom - top + 1), 0);
  for (const auto& cell : read) {
    int& length = lengths[static_cast<std::size_t>(cell.row - top)];
    length = std::max(length, cell.column - left + 1);
  }
  std::size_t total = 0;
  for (int length : lengths) total += static_cast<std::size_t>(length);
  if (total > kMaxSheetCells) return false;
  cells.resize(lengths.size());
  for (std::size_t r = 0; r < lengths.size(); ++r) cells[r].resize(static_cast<std::size_t>(lengths[r]));
  // The texts are moved out of read, which keeps empty strings; of two cells at one position, the
  // later one in read wins.
  for (auto& cell : read)
    cells[static_cast<std::size_t>(cell.row - top)][static_cast<std::size_t>(cell.column - left)] = std::move(cell.text);
  return true;
}

std::size_t FindSheetName(const std::vector<std::string>& names, const std::string& sheet) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == sheet) return i;
  auto upper = [](std::string text) {
    for (char& c : text) c = ToUpper1251(c);
    return text;
  };
  const std::string wanted = upper(sheet);
  for (std::size_t i = 0; i < names.size(); ++i)
    if (upper(names[i]) == wanted) return i;
  return names.size();
}

}  // namespace quillet
