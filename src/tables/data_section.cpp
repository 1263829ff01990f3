/*
 * Moves a DATA section between the page and the sheet. LoadDataTable takes headings and units from
 * the scanned TSubent and reads each value by line and slot from the data records.
 * DataSectionRecords and DataRowRecords turn a sheet back into records, six fields at a time.
 * WriteDataSection picks where those records go for each input mode and applies them through
 * InsertRecords or ReplaceRecords, which the COMMON writer also uses.
 */
#include "tables/data_section.h"

#include <algorithm>

#include "core/records.h"
#include "tables/cell_value.h"
#include "tables/value_field.h"

namespace quillet {

namespace {

// The records of one sheet row: six fields to a record, each made by pad.
template <typename Pad>
void AppendRowRecords(std::vector<std::string>& out, const TDataSheet& sheet, int row, Pad pad) {
  // Groups fields the same way as the COMMON writer: 8 columns give one record of six fields and
  // one of two.
  const int columns = sheet.ColumnCount();
  std::string record;
  for (int c = 1; c <= columns; ++c) {
    record += pad(sheet.Cell(row, c));
    if (c % 6 == 0 || c == columns) {
      out.push_back(std::move(record));
      record.clear();
    }
  }
}

std::string TitleField(const std::string& text) { return PadRightTo(text, kTableFieldWidth, false); }

// True only when an ENDSUBENT line was found after the SUBENT line; zero or earlier numbers mean
// the scan found none.
bool HasEndSubent(const TSubent& target) { return target.EndSubentLine > target.SubentLine; }

// Before the ENDSUBENT record of the target; without one, before the cursor line.
int BeforeEndSubent(const EditorLines& lines, const TSubent& target) {
  return HasEndSubent(target) ? target.EndSubentLine : lines.GetCaret().line;
}

}  // namespace

bool DataSectionTooWide(const TSubent& subent) {
  // A subentry without a DATA section never counts as too wide.
  return subent.HasData && (subent.DataFields > MaxTableColumns || subent.ScanStopped);
}

bool IsEmptyDataSection(const EditorLines& lines, const TSubent& subent) {
  // Without a DATA or NODATA line there is nothing to call empty.
  if (subent.DataLine <= 0) return false;
  const std::string key = LineKey(lines.Line(subent.DataLine));
  if (key == "NODATA") return true;
  return key == "DATA" && LineKey(lines.Line(subent.DataLine + 1)) == "ENDDATA";
}

void LoadDataTable(const EditorLines& lines, const TSubent& subent, TDataSheet& sheet) {
  // Cleared first, so every early return leaves an empty sheet.
  sheet.Clear();
  if (!subent.HasData || IsEmptyDataSection(lines, subent)) return;
  // Columns past the 18th are not loaded.
  const int columns = std::min(subent.DataFields, MaxTableColumns);
  if (columns <= 0) return;
  const int perRow = std::max(subent.LinesPerRow, 1);
  int rows = subent.DataRows;
  if (subent.EndDataLine > subent.FirstDataLine && subent.FirstDataLine > 0)
    rows = (subent.EndDataLine - subent.FirstDataLine + perRow - 1) / perRow;
  // Two extra rows hold the headings and the units.
  sheet.Resize(rows + 2, columns);
  for (int c = 1; c <= columns; ++c) {
    sheet.SetCell(kHeadingRow, c, subent.Headings[static_cast<std::size_t>(c - 1)]);
    sheet.SetCell(kUnitRow, c, subent.Units[static_cast<std::size_t>(c - 1)]);
  }
  // The last line a field may come from: the line before ENDDATA, or the end of the page.
  const int last = subent.EndDataLine > 0 ? subent.EndDataLine - 1 : lines.LineCount();
  for (int j = 1; j <= rows; ++j) {
    const int first = subent.FirstDataLine + (j - 1) * perRow;
    for (int c = 1; c <= columns; ++c) {
      // Column 8 comes from the second record of its row, slot 2.
      const int n = first + (c - 1) / 6;
      // Fields of a partial last row stay empty.
      if (n > last) continue;
      const std::string field = TableField(lines.Line(n), (c - 1) % 6 + 1);
      sheet.SetCell(j + 2, c, NormalizeCellValue(field, j + 2, CellSource::File));
    }
  }
}

std::vector<std::string> DataRowRecords(const TDataSheet& sheet) {
  std::vector<std::string> out;
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row) AppendRowRecords(out, sheet, row, ValueField);
  return out;
}

std::vector<std::string> DataSectionRecords(const TDataSheet& sheet) {
  // A sheet with no columns is written as a single NODATA record.
  if (sheet.ColumnCount() == 0) return {SectionWord(kNoData)};
  std::vector<std::string> out{MakeDataRecord(sheet.ColumnCount(), sheet.DataRowCount())};
  AppendRowRecords(out, sheet, kHeadingRow, TitleField);
  AppendRowRecords(out, sheet, kUnitRow, TitleField);
  for (std::string& record : DataRowRecords(sheet)) out.push_back(std::move(record));
  out.push_back(SectionWord(kEndData));
  return out;
}

void InsertRecords(EditorLines& lines, int before, const std::vector<std::string>& records) {
  // Incrementing before keeps the records in their order.
  for (const std::string& record : records) lines.InsertLineAt(before++, record);
}

void ReplaceRecords(EditorLines& lines, int first, int count, const std::vector<std::string>& records) {
  // With 10 old lines and 7 records, 7 lines are replaced and the 3 after them deleted; with 7 old
  // lines and 10 records, 3 are inserted.
  const int shared = std::min(count, static_cast<int>(records.size()));
  // Equal lines are left alone, so unchanged records are not rewritten.
  for (int i = 0; i < shared; ++i)
    if (lines.Line(first + i) != records[static_cast<std::size_t>(i)])
      lines.ReplaceLine(first + i, records[static_cast<std::size_t>(i)]);
  if (count > shared) {
    lines.DeleteLines(first + shared, count - shared);
  } else {
    InsertRecords(lines, first + shared, std::vector<std::string>(records.begin() + shared, records.end()));
  }
}

int EndOfFileDataLine(const EditorLines& lines) {
  const int n = lines.LineCount();
  auto key = [&](int line) { return LineKey(lines.Line(line)); };
  int before = 0;
  // Looks at the second-to-last line. If it is ENDENTRY, the section goes before an ENDSUBENT just
  // above it, otherwise before ENDENTRY. If it is not, the section goes before an ENDSUBENT there,
  // otherwise before the last line.
  if (key(n - 1) != "ENDENTRY") {
    before = key(n - 1) == "ENDSUBENT" ? n - 1 : n;
  } else {
    before = key(n - 2) == "ENDSUBENT" ? n - 2 : n - 1;
  }
  return std::max(before, 1);
}

bool WriteDataSection(EditorLines& lines, const TDataSheet& sheet, DataInputMode mode, const TSubent& target,
                      TargetOption placement) {
  RedrawOff redraw(lines);
  switch (mode) {
    case DataInputMode::Replace: {
      if (target.DataLine <= 0) return false;
      int count = 0;
      if (IsEmptyDataSection(lines, target)) {
        // A NODATA section is one line and an empty DATA section two.
        count = LineKey(lines.Line(target.DataLine)) == "NODATA" ? 1 : 2;
      } else if (target.HasData && target.EndDataLine > target.DataLine) {
        count = target.EndDataLine - target.DataLine + 1;
      } else {
        // A DATA record with no ENDDATA after it is left untouched.
        return false;
      }
      ReplaceRecords(lines, target.DataLine, count, DataSectionRecords(sheet));
      return true;
    }
    case DataInputMode::AddWithTitles:
      InsertRecords(lines, BeforeEndSubent(lines, target), DataSectionRecords(sheet));
      return true;
    case DataInputMode::AddWithoutTitles: {
      // Writes rows only, before the line just above ENDSUBENT; without an ENDSUBENT, before the
      // cursor line.
      const int before = HasEndSubent(target) ? std::max(target.EndSubentLine - 1, 1) : lines.GetCaret().line;
      InsertRecords(lines, before, DataRowRecords(sheet));
      return true;
    }
    case DataInputMode::NewSection: {
      // EndOfFile ignores the target; the other options write into the target subentry.
      const int before =
          placement == TargetOption::EndOfFile ? EndOfFileDataLine(lines) : BeforeEndSubent(lines, target);
      InsertRecords(lines, before, DataSectionRecords(sheet));
      return true;
    }
  }
  // Reached only for a value outside the listed enumerators.
  return false;
}

}  // namespace quillet
