/*
 * Serves the data table command in four steps. BuildDataTargets lists the subentries that can take
 * a table, and DataTargetSubent maps the chosen option and list selection to a subentry index.
 * PlanDataCommandWrite then decides from that subentry's DATA line whether to add a section,
 * replace a NODATA record or ask for a mode. WriteEditedDataTable writes an edited sheet back over
 * the section it was loaded from, reusing the page's own records wherever the cells are unchanged,
 * and otherwise falls back on a full Replace.
 */
#include "tables/data_targets.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

DataTargets BuildDataTargets(const std::vector<TSubent>& subentries, const PositionAnalysis& position) {
  DataTargets targets;
  const int count = static_cast<int>(subentries.size());
  // Index 0 is never offered, and a NOSUBENT cannot be the current target.
  if (position.Context.InSubent && position.CurrentSubent > 0 && position.CurrentSubent < count &&
      !subentries[static_cast<std::size_t>(position.CurrentSubent)].IsNoSubent) {
    targets.currentEnabled = true;
    targets.current = position.CurrentSubent;
  }
  // subentries and numbers are parallel lists in page order, with NOSUBENT entries left out.
  for (int i = 1; i < count; ++i) {
    if (subentries[static_cast<std::size_t>(i)].IsNoSubent) continue;
    targets.subentries.push_back(i);
    targets.numbers.push_back(SubentNumberText(subentries, i));
  }
  // SelectedSubentry is the starting option when there is no current subentry.
  targets.initial = targets.currentEnabled ? TargetOption::CurrentSubentry : TargetOption::SelectedSubentry;
  return targets;
}

std::optional<int> DataTargetSubent(const DataTargets& targets, TargetOption option, int selected) {
  switch (option) {
    case TargetOption::CurrentSubentry:
      if (targets.currentEnabled) return targets.current;
      return std::nullopt;
    case TargetOption::SelectedSubentry:
      // selected is a position in the target list, not a subentry index: 0 gives
      // targets.subentries[0].
      if (selected >= 0 && selected < static_cast<int>(targets.subentries.size()))
        return targets.subentries[static_cast<std::size_t>(selected)];
      return std::nullopt;
    case TargetOption::EndOfFile:
      return std::nullopt;
  }
  return std::nullopt;
}

DataCommandWrite PlanDataCommandWrite(const EditorLines& lines, const std::vector<TSubent>& subentries,
                                      TargetOption option, std::optional<int> target) {
  // With no subentry to write into, the table becomes a new section.
  if (option == TargetOption::EndOfFile || !target) return DataCommandWrite::NewSection;
  if (*target < 0 || *target >= static_cast<int>(subentries.size())) return DataCommandWrite::NewSection;
  const TSubent& subent = subentries[static_cast<std::size_t>(*target)];
  if (subent.DataLine <= 0 || subent.DataLine > lines.LineCount()) return DataCommandWrite::NewSection;
  const std::string key = LineKey(lines.Line(subent.DataLine));
  // A NODATA record can be replaced directly, and a DATA record needs the user to pick a mode; any
  // other line there is treated as no section.
  if (key == "NODATA") return DataCommandWrite::ReplaceNoData;
  return key == "DATA" ? DataCommandWrite::AskMode : DataCommandWrite::NewSection;
}

std::string SubentNumberText(const std::vector<TSubent>& subentries, int index) {
  // An index out of range gives an empty number.
  if (index < 0 || index >= static_cast<int>(subentries.size())) return {};
  return Trim(subentries[static_cast<std::size_t>(index)].Number);
}

namespace {

// How many rows past the next unmatched one a row of the edited table is looked for among the
// loaded rows (rows deleted in between).
constexpr int kRowSearchWindow = 256;

bool SameCells(const TDataSheet& a, int rowA, const TDataSheet& b, int rowB, int first, int last) {
  // Cell gives an empty text outside a sheet, so a missing row compares equal to an empty one.
  for (int c = first; c <= last; ++c)
    if (a.Cell(rowA, c) != b.Cell(rowB, c)) return false;
  return true;
}

// Whether the section on the page is laid out exactly as LoadDataTable read it: the DATA record,
// LinesPerRow heading and unit records, whole rows, ENDDATA.
bool RegularSection(const EditorLines& lines, const TSubent& subent, const TDataSheet& loaded) {
  const int perRow = LinesPerRowFor(loaded.ColumnCount());
  return subent.HasData && loaded.ColumnCount() > 0 && subent.DataLine > 0 && !IsEmptyDataSection(lines, subent) &&
         subent.FirstDataLine == subent.DataLine + 1 + 2 * perRow &&
         subent.EndDataLine == subent.FirstDataLine + loaded.DataRowCount() * perRow &&
         subent.EndDataLine <= lines.LineCount() && LineKey(lines.Line(subent.EndDataLine)) == "ENDDATA";
}

}  // namespace

bool WriteEditedDataTable(EditorLines& lines, const TDataSheet& loaded, const TDataSheet& edited,
                          const TSubent& subent) {
  // Nothing is written when the sheet is unchanged.
  if (edited == loaded) return false;
  // Reusing lines needs the page to match the loaded sheet record for record; otherwise the whole
  // section is generated again.
  if (edited.ColumnCount() != loaded.ColumnCount() || !RegularSection(lines, subent, loaded))
    return WriteDataSection(lines, edited, DataInputMode::Replace, subent);

  // The records of the edited table, keeping every record of the section whose cells the edit left
  // as they were: its text, placement and identification columns stay.
  const int columns = edited.ColumnCount();
  const int perRow = LinesPerRowFor(columns);
  const std::vector<std::string> fresh = DataSectionRecords(edited);
  std::vector<std::string> out;
  out.reserve(fresh.size());
  const bool sameRowCount = edited.DataRowCount() == loaded.DataRowCount();
  // The old DATA record is kept only while its counts still hold: the columns already match, and
  // the rows must match too.
  out.push_back(sameRowCount ? lines.Line(subent.DataLine) : fresh[0]);
  for (int titleRow = kHeadingRow; titleRow <= kUnitRow; ++titleRow) {
    for (int k = 0; k < perRow; ++k) {
      // Title record k covers columns 6k+1 to 6k+6, cut at the column count: k = 1 with 8 columns
      // covers 7 to 8.
      const int first = 6 * k + 1;
      const int last = std::min(first + 5, columns);
      // The same index works in fresh and as an offset from DataLine, because a regular section
      // has the layout of fresh.
      const std::size_t index = static_cast<std::size_t>(1 + (titleRow - 1) * perRow + k);
      out.push_back(SameCells(loaded, titleRow, edited, titleRow, first, last)
                        ? lines.Line(subent.DataLine + static_cast<int>(index))
                        : fresh[index]);
    }
  }
  int next = kFirstDataRow;  // the first loaded row not yet matched
  for (int row = kFirstDataRow; row <= edited.RowCount(); ++row) {
    int match = 0;
    // The first matching loaded row from next onward, at most 256 rows further, wins. Matches must
    // move forward, so a row moved upwards is written fresh.
    for (int k = next; k <= std::min(loaded.RowCount(), next + kRowSearchWindow) && match == 0; ++k)
      if (SameCells(loaded, k, edited, row, 1, columns)) match = k;
    const std::size_t freshFirst = static_cast<std::size_t>(1 + 2 * perRow + (row - kFirstDataRow) * perRow);
    if (match > 0) {
      const int line = subent.FirstDataLine + (match - kFirstDataRow) * perRow;
      for (int r = 0; r < perRow; ++r) out.push_back(lines.Line(line + r));
      next = match + 1;
    } else {
      for (int r = 0; r < perRow; ++r) out.push_back(fresh[freshFirst + static_cast<std::size_t>(r)]);
    }
  }
  // ENDDATA is kept, like the DATA record, only when the row count is unchanged.
  out.push_back(sameRowCount ? lines.Line(subent.EndDataLine) : fresh.back());
  // ReplaceRecords rewrites only the lines that differ, so kept records are not rewritten.
  ReplaceRecords(lines, subent.DataLine, subent.EndDataLine - subent.DataLine + 1, out);
  return true;
}

}  // namespace quillet
