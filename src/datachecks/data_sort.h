// The three-key row sort of the data table editor ("Sort") and of the main window's "Data Sort"
// dialog, and the main window's "Save" of a sorted table.
//
// Rows are ordered ascending by the primary key column, rows equal there by the secondary key,
// then by the last key (taken only when a secondary key is chosen); rows equal in every key keep
// their order. A cell that reads as a number ("." as decimal separator) sorts by its value; any
// other cell sorts, in the editor, by its text after every number, and in the main window as an
// empty key, after every number and text. Only whole rows move; no text changes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"
#include "datachecks/table_rows.h"
#include "tables/data_index.h"

namespace quillet {

inline constexpr std::string_view kSortCompleted = "Sorting is completed. Do not forget to save results.";
inline constexpr std::string_view kReplaceSourceTable = "Replace souce table?";

// Column numbers from 1; 0 is the blank item (no key).
struct SortKeys {
  int primary = 0;
  int secondary = 0;
  int last = 0;
};

// How a cell that is not a number takes part in the sort.
enum class NonNumberKey {
  Text,   // the data table editor: by its text
  Empty,  // the main window: as an empty key
};

// The new order of the rows: order[k] is the index of the row that goes to place k.
std::vector<std::size_t> SortOrder(const std::vector<std::vector<std::string>>& rows, SortKeys keys, NonNumberKey mode);

// Sorts the rows in place (the editor's sort of the sheet's value rows).
void SortRows(std::vector<std::vector<std::string>>& rows, SortKeys keys, NonNumberKey mode);
// Sorts the table's rows in place by their texts.
void SortRows(std::vector<TableRow>& rows, SortKeys keys, NonNumberKey mode);

// "Save" of the main window's sort: the value records of every row replace the lines that row
// occupies (FirstDataLine + (j-1) * LinesPerRow + g), so the number of lines does not change.
// Returns the number of lines written.
int SaveSortedTable(EditorLines& lines, const TSubInfRec& table, const std::vector<TableRow>& rows);

}  // namespace quillet
