// The table that the sort and the equal-abscissa dialogs show: row 1 headings, row 2 units, then
// the value texts; and reading the value rows back (cells the user edited included).
#pragma once

#include <QTableWidget>

#include "datachecks/table_rows.h"

namespace quillet {

// Fills the grid from the table.
void ShowTableRows(QTableWidget& grid, const TableRows& table);
// The value rows of the grid (rows 3 on), each cell's file text kept from the table where the
// grid still shows it.
std::vector<TableRow> GridRows(const QTableWidget& grid, const TableRows& table);

}  // namespace quillet
