/*
 * Converts between the page's COMMON section and a TCommonTable of heading, unit and value
 * triples. ReadCommonSection fills the table from the records after COMMON, and FillCommonTable
 * overwrites or extends it from editor columns. CommonSectionRecords turns the table back into
 * COMMON, heading, unit, value and ENDCOMMON records. WriteCommonSection places those records by
 * mode, either over an existing section or as a new one, through the ReplaceRecords and
 * InsertRecords helpers of the DATA writer.
 */
#include "tables/common_section.h"

#include <algorithm>

#include "core/records.h"
#include "tables/cell_value.h"
#include "tables/value_field.h"
#include "tables/data_section.h"

namespace quillet {

namespace {

// Six fields to a record, each made by pad from the member of every used slot.
template <typename Pad>
void AppendGroup(std::vector<std::string>& out, const TCommonTable& table, std::string TCmnRec::*member, Pad pad) {
  // For a Count of 8 this pushes one record of six fields and one of two; a Count of zero pushes
  // nothing.
  std::string record;
  for (int i = 1; i <= table.Count; ++i) {
    record += pad(table.Columns[static_cast<std::size_t>(i - 1)].*member);
    if (i % 6 == 0 || i == table.Count) {
      out.push_back(std::move(record));
      record.clear();
    }
  }
}

std::string TitleField(const std::string& text) { return PadRightTo(text, kTableFieldWidth, true); }

// The lines of the existing COMMON section of the target: COMMON and ENDCOMMON when nothing stands
// between them; otherwise through its ENDCOMMON record, or 1 + 3 records per row when the scan
// found none.
int CommonSectionLength(const EditorLines& lines, const TSubent& target, int linesPerRow) {
  // An empty section is two lines, whatever end line the scan recorded.
  if (LineKey(lines.Line(target.CommonLine + 1)) == "ENDCOMMON") return 2;
  if (target.EndCommonLine > target.CommonLine) return target.EndCommonLine - target.CommonLine + 1;
  // With 2 records per row this is COMMON, six heading, unit and value records and ENDCOMMON: 8
  // lines.
  return 2 + 3 * linesPerRow;
}

}  // namespace

bool ReadCommonSection(const EditorLines& lines, const TSubent& subent, TCommonTable& table) {
  table = TCommonTable{};
  const int n = subent.CommonFields;
  // The table was reset above, so a failing read leaves it empty with ReadLinesPerRow 1.
  if (n > kMaxTableColumns) return false;
  const int k = LinesPerRowFor(n);
  table.ReadLinesPerRow = k;
  for (int i = 1; i <= n; ++i) {
    // Column i lies in record g of each block, slot s: column 8 is slot 2 of the second record, so
    // its heading is on CommonLine + 2, its units k lines later and its value 2k lines later.
    const int g = (i - 1) / 6;
    const int s = (i - 1) % 6 + 1;
    auto field = [&](int line) { return TableField(CutToInformationColumns(lines.Line(line)), s); };
    TCmnRec& column = table.Columns[static_cast<std::size_t>(i - 1)];
    column.Heading = field(subent.CommonLine + 1 + g);
    column.Units = field(subent.CommonLine + 1 + g + k);
    column.Value = field(subent.CommonLine + 1 + g + 2 * k);
  }
  // A negative field count reads nothing and counts as zero.
  table.Count = n > 0 ? n : 0;
  return true;
}

void FillCommonTable(const std::vector<TCmnRec>& grid, bool append, TCommonTable& table) {
  // Slots past the new Count keep their old columns, but only the first Count are written out.
  if (!append) table.Count = 0;
  for (const TCmnRec& column : grid) {
    if (table.Count >= kMaxTableColumns) break;
    table.Columns[static_cast<std::size_t>(table.Count++)] = column;
  }
}

std::vector<std::string> CommonSectionRecords(const TCommonTable& table) {
  std::vector<std::string> out{MakeCommonRecord(table.Count)};
  AppendGroup(out, table, &TCmnRec::Heading, TitleField);
  AppendGroup(out, table, &TCmnRec::Units, TitleField);
  AppendGroup(out, table, &TCmnRec::Value, ValueField);
  out.push_back(SectionWord(kEndCommon));
  return out;
}

bool WriteCommonSection(EditorLines& lines, const TCommonTable& table, CommonInputMode mode, const TSubent& target) {
  RedrawOff redraw(lines);
  int before = 0;
  switch (mode) {
    case CommonInputMode::Replace:
    case CommonInputMode::AddColumns:
      if (!target.HasCommon || LineKey(lines.Line(target.CommonLine)) != "COMMON") return false;
      // The fallback length uses ReadLinesPerRow, so it describes the section as last read into
      // this table.
      ReplaceRecords(lines, target.CommonLine, CommonSectionLength(lines, target, table.ReadLinesPerRow),
                     CommonSectionRecords(table));
      return true;
    case CommonInputMode::ReplaceNoCommon:
      if (target.CommonLine <= 0 || LineKey(lines.Line(target.CommonLine)) != "NOCOMMON") return false;
      ReplaceRecords(lines, target.CommonLine, 1, CommonSectionRecords(table));
      return true;
    case CommonInputMode::AfterBib:
      // Just after the ENDBIB record, or before the page's last line when the scan found none.
      before = target.EndBibLine > 0 ? target.EndBibLine + 1 : lines.LineCount();
      break;
    case CommonInputMode::EndOfFile:
      before = lines.LineCount();
      break;
  }
  InsertRecords(lines, std::max(before, 1), CommonSectionRecords(table));
  return true;
}

}  // namespace quillet
