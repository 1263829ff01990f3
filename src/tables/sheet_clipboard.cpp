/*
 * Converts between a rectangle of sheet cells and tab-and-newline text; a paste takes an undo copy
 * before its first change and grows the sheet downward only.
 */
#include "tables/sheet_clipboard.h"

#include <vector>

#include "tables/cell_value.h"

namespace quillet {

namespace {

// Always returns at least one part: n separators give n+1 parts, so "a\t" splits into "a" and "".
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      parts.emplace_back(text.substr(start));
      return parts;
    }
    parts.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::string CopySelection(const TDataSheet& sheet, int top, int left, int bottom, int right) {
  std::string text;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) {
      if (column > left) text += '\t';
      text += sheet.Cell(row, column);
    }
    text += '\n';
  }
  return text;
}

bool PasteSelection(TableEditor& editor, int row, int column, std::string_view text) {
  if (editor.Sheet().Empty() || text.empty() || row < 1 || column < 1) return false;
  std::vector<std::string> lines = Split(text, '\n');
  // Copied text ends every row with a newline, which leaves an empty last part; dropping it keeps
  // a paste from adding a blank row. Text that is only "\n" leaves no lines and changes nothing.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.empty()) return false;
  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  const int columns = sheet.ColumnCount();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    // Lines ending in CR LF lose the CR, so it does not stick to the last cell.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const int target = row + static_cast<int>(i);
    // Resize keeps the column count, so only rows are added.
    if (target > sheet.RowCount()) sheet.Resize(target, columns);
    const std::vector<std::string> cells = Split(line, '\t');
    for (std::size_t k = 0; k < cells.size(); ++k) {
      const int c = column + static_cast<int>(k);
      if (c > columns) break;
      sheet.SetCell(target, c, NormalizeCellValue(cells[k], target, CellSource::Program));
    }
  }
  return true;
}

}  // namespace quillet
