// The values of one DATA table as the sort and the equal-abscissa check show them, and writing
// rows back as records.
//
// LoadTableRows reads the headings, units and the value texts of the subentry that an index entry
// names (field i of row j: line FirstDataLine + (j-1) * LinesPerRow + (i-1) div 6, trimmed). Each
// cell keeps the 11 columns it had in the file, so that a value the user did not change is written
// back exactly as it stood. A replaced line keeps its columns 67-80 (the record identification
// belongs to the place of the line in the file) and a line whose information does not change is
// not written at all.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "tables/data_index.h"

namespace quillet {

struct TableCell {
  std::string text;  // trimmed, as shown
  std::string raw;   // the field's 11 columns in the file (empty for a cell that was not read)
};

using TableRow = std::vector<TableCell>;

struct TableRows {
  std::vector<std::string> headings;
  std::vector<std::string> units;
  std::vector<TableRow> rows;
};

TableRows LoadTableRows(const EditorLines& lines, const TSubInfRec& table);

// The texts of the rows, cell by cell.
std::vector<std::vector<std::string>> RowTexts(const std::vector<TableRow>& rows);

// The value records of one row, six fields to a record, for the first `columns` cells: an empty
// cell gives 11 blanks, an unchanged cell its columns from the file, any other text right-justified
// in 11 columns (ValueField: a longer number rounded into them).
std::vector<std::string> RowRecords(const TableRow& row, int columns);

// Title records (headings or units), six fields to a record, each left-justified in 11 columns and
// cut to 11.
std::vector<std::string> TitleRecords(const std::vector<std::string>& titles, int columns);

// Replaces columns 1-66 of line n by the record, keeping columns 67 on; returns false (and writes
// nothing) when the line's information is already the record's.
bool ReplaceInformation(EditorLines& lines, int n, const std::string& record);

}  // namespace quillet
