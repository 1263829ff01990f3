/*
 * Finds rows that share an x value, and when asked also the same parameter values. Matching rows
 * are marked, groups are counted, and each group can be numbered as flag values. SaveCheckedTable
 * writes the shown rows back, and with a flag column it first regenerates the DATA, heading and
 * unit records for the wider table. Records beyond EndDataLine are inserted as new lines.
 */
#include "datachecks/equal_abscissa.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

namespace {

// A column outside the row reads as an empty string, so rows that lack it match each other.
std::string CellOf(const std::vector<std::string>& row, int column) {
  if (column < 1 || column > static_cast<int>(row.size())) return {};
  return Trim(row[static_cast<std::size_t>(column - 1)]);
}

}  // namespace

// True while one more column still fits within kMaxTableColumns.
bool FlagColumnFits(int columns) { return columns < kMaxTableColumns; }

// A flag is a value of the table: EXFOR values carry a decimal point ("1.").
std::string FlagText(int group) { return std::to_string(group) + "."; }

AbscissaCheck CheckEqualAbscissa(const std::vector<std::vector<std::string>>& rows, AbscissaColumns columns,
                                 bool addFlags) {
  AbscissaCheck check;
  const std::size_t count = rows.size();
  check.marked.assign(count, false);
  check.flags.assign(count, std::string());
  // Without an x column nothing is marked and no flags are returned.
  if (columns.x < 1) {
    check.flags.clear();
    return check;
  }
  // r + 1 < count also handles zero rows, and the last row needs no scan because no later row
  // exists.
  for (std::size_t r = 0; r + 1 < count; ++r) {
    // With flags, a row already flagged belongs to an earlier group and does not start another.
    // Without flags every later row is scanned again, so three equal rows count two groups.
    if (check.flagColumn && !check.flags[r].empty()) continue;
    const std::string x = CellOf(rows[r], columns.x);
    const std::string p1 = CellOf(rows[r], columns.parameter1);
    const std::string p2 = CellOf(rows[r], columns.parameter2);
    bool first = true;
    for (std::size_t i = r + 1; i < count; ++i) {
      if (CellOf(rows[i], columns.x) != x) continue;
      // A parameter column of 0 is not compared.
      if (columns.parameter1 > 0 && CellOf(rows[i], columns.parameter1) != p1) continue;
      if (columns.parameter2 > 0 && CellOf(rows[i], columns.parameter2) != p2) continue;
      if (addFlags) check.flagColumn = true;
      if (first) {
        first = false;
        check.marked[r] = true;
        ++check.groups;
        // Groups are numbered from 1, giving the flag "1." for the first.
        if (addFlags) check.flags[r] = FlagText(check.groups);
      }
      if (addFlags) check.flags[i] = FlagText(check.groups);
      check.marked[i] = true;
    }
  }
  // No match, or no flags asked for, leaves flags empty for the caller.
  if (!check.flagColumn) check.flags.clear();
  return check;
}

int SaveCheckedTable(EditorLines& lines, const TSubInfRec& table, const TableRows& shown, bool withFlagColumn) {
  const int ownColumns = std::clamp(table.Fields, 0, kMaxTableColumns);
  // Fields is clamped into 0 .. kMaxTableColumns, and the flag column adds one column up to that
  // limit.
  const int columns = withFlagColumn ? std::min(ownColumns + 1, kMaxTableColumns) : ownColumns;
  std::vector<std::string> records;
  int line = table.FirstDataLine;
  if (withFlagColumn) {
    // A flag column changes the header, so writing starts at DataLine with new DATA, heading and
    // unit records.
    line = table.DataLine;
    records.push_back(MakeDataRecord(columns, static_cast<int>(shown.rows.size())));
    for (const std::string& record : TitleRecords(shown.headings, columns)) records.push_back(record);
    for (const std::string& record : TitleRecords(shown.units, columns)) records.push_back(record);
  }
  for (const TableRow& row : shown.rows)
    for (const std::string& record : RowRecords(row, columns)) records.push_back(record);

  RedrawOff redrawOff(lines);
  int endData = table.EndDataLine;
  int inserted = 0;
  for (const std::string& record : records) {
    // Lines before EndDataLine are replaced and later records are inserted at its moving position.
    // A table of 10 lines given 12 records returns 2.
    if (line < endData) {
      ReplaceInformation(lines, line, record);
    } else {
      lines.InsertLineAt(endData, record);
      ++endData;
      ++inserted;
    }
    ++line;
  }
  return inserted;
}

}  // namespace quillet
