/*
 * Sorts table rows by up to three key columns. SortOrder converts each row's key cells into
 * SortValues once, then stable-sorts the row indices by comparing them key by key. The SortRows
 * overloads apply that order by moving the rows. SaveSortedTable writes already reordered rows
 * back over the editor lines they occupy.
 */
#include "datachecks/data_sort.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/exfor_number.h"
#include "core/records.h"

namespace quillet {

namespace {

// The sort value of a cell: a number, a text or nothing; numbers first, then texts, then empty keys.
struct SortValue {
  // The declaration order Number, Text, Empty is the ranking Compare uses between different kinds.
  enum class Kind { Number, Text, Empty } kind = Kind::Empty;
  double number = 0.0;
  std::string text;
};

// A column outside the row gives Empty. The number is tried first, so a numeric cell sorts as a
// number in both modes; in Empty mode any other cell stays Empty.
SortValue ValueOf(const std::vector<std::string>& row, int column, NonNumberKey mode) {
  SortValue value;
  if (column < 1 || column > static_cast<int>(row.size())) return value;
  const std::string& cell = row[static_cast<std::size_t>(column - 1)];
  if (const std::optional<double> number = ReadExforNumber(cell)) {
    value.kind = SortValue::Kind::Number;
    value.number = *number;
  } else if (mode == NonNumberKey::Text && !Trim(cell).empty()) {
    value.kind = SortValue::Kind::Text;
    value.text = Trim(cell);
  }
  return value;
}

int Compare(const SortValue& a, const SortValue& b) {
  // Different kinds order by enum position, so any number precedes any text.
  if (a.kind != b.kind) return a.kind < b.kind ? -1 : 1;
  switch (a.kind) {
    case SortValue::Kind::Number:
      // Equal values give 0, so the next key column decides.
      return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    case SortValue::Kind::Text:
      // Text compares byte by byte on the trimmed cell.
      return a.text.compare(b.text) < 0 ? -1 : (a.text == b.text ? 0 : 1);
    case SortValue::Kind::Empty:
      return 0;
  }
  return 0;
}

}  // namespace

std::vector<std::size_t> SortOrder(const std::vector<std::vector<std::string>>& rows, SortKeys keys, NonNumberKey mode) {
  std::vector<int> columns;
  // Keys nest: a secondary key counts only after a primary key, and a last key only after a
  // secondary one. So {0, 2, 3} sorts by nothing, and {1, 0, 3} sorts by column 1 alone.
  if (keys.primary > 0) {
    columns.push_back(keys.primary);
    if (keys.secondary > 0) {
      columns.push_back(keys.secondary);
      if (keys.last > 0) columns.push_back(keys.last);
    }
  }
  // The sort area: one key per chosen column and row.
  std::vector<std::vector<SortValue>> area(rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int column : columns) area[r].push_back(ValueOf(rows[r], column, mode));
  std::vector<std::size_t> order(rows.size());
  for (std::size_t r = 0; r < order.size(); ++r) order[r] = r;
  // The stable sort keeps rows that are equal in every key in their first order. With no key
  // column every comparison is false and the order stays 0, 1, 2, ...
  std::stable_sort(order.begin(), order.end(), [&area](std::size_t a, std::size_t b) {
    for (std::size_t k = 0; k < area[a].size(); ++k) {
      const int c = Compare(area[a][k], area[b][k]);
      if (c != 0) return c < 0;
    }
    return false;
  });
  return order;
}

namespace {
template <class Row>
void Reorder(std::vector<Row>& rows, const std::vector<std::size_t>& order) {
  std::vector<Row> sorted;
  sorted.reserve(rows.size());
  // Each index of order is taken once, so every row is moved exactly once into sorted.
  for (std::size_t index : order) sorted.push_back(std::move(rows[index]));
  rows = std::move(sorted);
}
}  // namespace

void SortRows(std::vector<std::vector<std::string>>& rows, SortKeys keys, NonNumberKey mode) {
  Reorder(rows, SortOrder(rows, keys, mode));
}

void SortRows(std::vector<TableRow>& rows, SortKeys keys, NonNumberKey mode) {
  // Keys are read from the rows' texts, and then the TableRows themselves are moved.
  Reorder(rows, SortOrder(RowTexts(rows), keys, mode));
}

int SaveSortedTable(EditorLines& lines, const TSubInfRec& table, const std::vector<TableRow>& rows) {
  // LinesPerRow is taken as at least 1, and no more rows are written than the table's Rows.
  const int linesPerRow = std::max(table.LinesPerRow, 1);
  const int rowCount = std::min(table.Rows, static_cast<int>(rows.size()));
  int written = 0;
  RedrawOff redrawOff(lines);
  for (int j = 0; j < rowCount; ++j) {
    const std::vector<std::string> records = RowRecords(rows[static_cast<std::size_t>(j)], table.Fields);
    for (int g = 0; g < linesPerRow && g < static_cast<int>(records.size()); ++g)
      if (ReplaceInformation(lines, table.FirstDataLine + j * linesPerRow + g, records[static_cast<std::size_t>(g)]))
        ++written;
  }
  return written;
}

}  // namespace quillet
