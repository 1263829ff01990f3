/*
 * Moves a TableRows into a QTableWidget and back. ShowTableRows puts the headings and units in two
 * bold, read-only top rows and the value texts below them. GridRows reads the rows from the third
 * on and gives each cell the raw text that the table holds at the same row and column. Both use
 * the same offset of 2, so rows written by one are read back by the other.
 */
#include "datachecks/widgets/TableGrid.h"

#include "core/records.h"
#include "core/widgets/QtText.h"

namespace quillet {

// The heading count sets the column count: cells beyond it are dropped, missing units show as
// empty, and a short row leaves its later cells without an item.
void ShowTableRows(QTableWidget& grid, const TableRows& table) {
  const int columns = static_cast<int>(table.headings.size());
  // clear() removes every item but keeps the row and column counts, so the counts are set again
  // right after.
  grid.clear();
  grid.setColumnCount(columns);
  grid.setRowCount(2 + static_cast<int>(table.rows.size()));
  for (int c = 0; c < columns; ++c) {
    auto* heading = new QTableWidgetItem(ToQt(table.headings[static_cast<std::size_t>(c)]));
    auto* units = new QTableWidgetItem(ToQt(c < static_cast<int>(table.units.size()) ? table.units[static_cast<std::size_t>(c)] : std::string()));
    for (QTableWidgetItem* item : {heading, units}) {
      item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
    grid.setItem(0, c, heading);
    grid.setItem(1, c, units);
  }
  for (int r = 0; r < static_cast<int>(table.rows.size()); ++r) {
    const TableRow& row = table.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < columns && c < static_cast<int>(row.size()); ++c)
      grid.setItem(r + 2, c, new QTableWidgetItem(ToQt(row[static_cast<std::size_t>(c)].text)));
  }
}

// A cell without an item reads as empty, and each text is trimmed. Raw text is matched only by
// position, so a grid row that no longer lines up with its table row takes the raw text of
// whatever table cell sits there, and cells beyond the table get none.
std::vector<TableRow> GridRows(const QTableWidget& grid, const TableRows& table) {
  std::vector<TableRow> rows;
  for (int r = 2; r < grid.rowCount(); ++r) {
    TableRow row;
    for (int c = 0; c < grid.columnCount(); ++c) {
      const QTableWidgetItem* item = grid.item(r, c);
      TableCell cell;
      cell.text = item != nullptr ? Trim(FromQt(item->text())) : std::string();
      const std::size_t index = static_cast<std::size_t>(r - 2);
      if (index < table.rows.size() && static_cast<std::size_t>(c) < table.rows[index].size())
        cell.raw = table.rows[index][static_cast<std::size_t>(c)].raw;
      row.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quillet
