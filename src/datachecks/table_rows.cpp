/*
 * Reads one DATA table's headings, units and cells from the editor lines into TableRows, and turns
 * rows and titles back into fixed-width records. LoadTableRows keeps each cell's raw 11 columns
 * beside its trimmed text, so RowRecords can write an unchanged value exactly as it was read.
 * ReplaceInformation is the only step that writes to the editor: it puts a record over columns
 * 1-66 and skips lines whose information would not change, so callers count only real writes.
 */
#include "datachecks/table_rows.h"

#include <algorithm>

#include "core/records.h"
#include "tables/cell_value.h"
#include "tables/value_field.h"

namespace quillet {

namespace {

// Columns 1-66 carry a record's information; whatever stands from column 67 on is carried over by
// ReplaceInformation.
constexpr int kInformationWidth = 66;

std::string RightTrimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Gives field `field` (1 to 6) of a line as exactly kTableFieldWidth characters; with 11 columns,
// field 2 starts at offset 11. A line too short to reach the field gives all blanks, and a field
// cut off by the line's end is padded.
std::string RawField(const std::string& line, int field) {
  const std::size_t first = static_cast<std::size_t>((field - 1) * kTableFieldWidth);
  if (first >= line.size()) return std::string(kTableFieldWidth, ' ');
  return PadRightTo(std::string_view(line).substr(first, kTableFieldWidth), kTableFieldWidth, true);
}

}  // namespace

TableRows LoadTableRows(const EditorLines& lines, const TSubInfRec& table) {
  TableRows result;
  // Clamped so that a bad Fields count cannot read past the heading and unit arrays or go
  // negative.
  const int fields = std::clamp(table.Fields, 0, kMaxTableColumns);
  for (int i = 0; i < fields; ++i) {
    result.headings.push_back(table.Headings[static_cast<std::size_t>(i)]);
    result.units.push_back(table.Units[static_cast<std::size_t>(i)]);
  }
  // A LinesPerRow of 0 or less is taken as 1, so rows still advance by at least one line.
  const int linesPerRow = std::max(table.LinesPerRow, 1);
  // A negative Rows reserves nothing, and the loop below then runs no times.
  result.rows.reserve(static_cast<std::size_t>(std::max(table.Rows, 0)));
  for (int j = 0; j < table.Rows; ++j) {
    const int rowLine = table.FirstDataLine + j * linesPerRow;
    TableRow row;
    row.reserve(static_cast<std::size_t>(fields));
    for (int i = 1; i <= fields; ++i) {
      // Cell i lies on line rowLine + (i-1)/6, at field (i-1)%6+1. For example, cell 8 of a row is
      // field 2 of that row's second line.
      const std::string line = lines.Line(rowLine + (i - 1) / 6);
      const std::string raw = RawField(line, (i - 1) % 6 + 1);
      // text is used for display and comparison; raw is kept so that an unchanged cell is written
      // back column for column.
      row.push_back({Trim(raw), raw});
    }
    result.rows.push_back(std::move(row));
  }
  return result;
}

std::vector<std::vector<std::string>> RowTexts(const std::vector<TableRow>& rows) {
  std::vector<std::vector<std::string>> texts;
  texts.reserve(rows.size());
  for (const TableRow& row : rows) {
    std::vector<std::string> cells;
    cells.reserve(row.size());
    for (const TableCell& cell : row) cells.push_back(cell.text);
    texts.push_back(std::move(cells));
  }
  return texts;
}

std::vector<std::string> RowRecords(const TableRow& row, int columns) {
  std::vector<std::string> records;
  for (int i = 0; i < columns; ++i) {
    // A new record starts every six cells, so 8 columns give one record of 6 fields and one of 2.
    if (i % 6 == 0) records.emplace_back();
    // Cells beyond the row's size are written as blank fields.
    const TableCell cell = i < static_cast<int>(row.size()) ? row[static_cast<std::size_t>(i)] : TableCell{};
    std::string field;
    if (cell.text.empty())
      field = std::string(kTableFieldWidth, ' ');
    else if (!cell.raw.empty() && Trim(cell.raw) == cell.text)
      field = PadRightTo(cell.raw, kTableFieldWidth, true);
    else
      field = ValueField(cell.text);
    records.back() += field;
  }
  return records;
}

std::vector<std::string> TitleRecords(const std::vector<std::string>& titles, int columns) {
  std::vector<std::string> records;
  for (int i = 0; i < columns; ++i) {
    if (i % 6 == 0) records.emplace_back();
    // Titles missing past the end of the list become blank fields.
    const std::string title = i < static_cast<int>(titles.size()) ? titles[static_cast<std::size_t>(i)] : std::string();
    records.back() += PadRightTo(title, kTableFieldWidth, true);
  }
  return records;
}

bool ReplaceInformation(EditorLines& lines, int n, const std::string& record) {
  const std::string old = lines.Line(n);
  // The record is padded to 66 columns and the old line's columns 67 on are appended, so the
  // identification stays with its line.
  std::string updated = PadRightTo(record, kInformationWidth, true);
  if (old.size() > static_cast<std::size_t>(kInformationWidth))
    updated += old.substr(static_cast<std::size_t>(kInformationWidth));
  // Both sides are right-trimmed before the comparison, so trailing blanks alone never count as a
  // change and never cause a write.
  updated = RightTrimmed(std::move(updated));
  if (updated == RightTrimmed(old)) return false;
  lines.ReplaceLine(n, updated);
  return true;
}

}  // namespace quillet
