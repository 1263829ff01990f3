#include "tables/common_command.h"

#include "core/records.h"
#include "editors/keyword_insertion.h"
#include "tables/common_grid.h"

namespace quillet {

namespace {

// The target of the panel's choice: the first subentry for "SUBENTRY-001", else the current one;
// an empty record when there is none (the section then goes before the last line).
TSubent TargetOf(const std::vector<TSubent>& subentries, int currentSubent, int option) {
  const int index = option == kSubentry001 ? 0 : currentSubent;
  if (index < 0 || index >= static_cast<int>(subentries.size())) return TSubent{};
  return subentries[static_cast<std::size_t>(index)];
}

}  // namespace

bool WriteCommonFromCommand(EditorLines& lines, const std::vector<TSubent>& subentries, int currentSubent, int option,
                            const std::vector<TCmnRec>& grid, const ChooseCommonMode& chooseMode) {
  const bool endOfFile = option == kEndOfFile;
  const TSubent target = TargetOf(subentries, currentSubent, option);
  CommonInputMode mode = CommonModeFor(lines, target, endOfFile);
  TCommonTable table;
  if (NeedsCommonInputMode(target, endOfFile)) {
    const int answer = chooseMode ? chooseMode() : -1;
    if (answer != 0 && answer != 1) return false;
    mode = answer == 1 ? CommonInputMode::AddColumns : CommonInputMode::Replace;
    // The existing columns are kept when adding; a section of more than 18 columns cannot be.
    if (!ReadCommonSection(lines, target, table) && mode == CommonInputMode::AddColumns) return false;
  }
  FillCommonTable(grid, mode == CommonInputMode::AddColumns, table);
  return WriteCommonSection(lines, table, mode, target);
}

std::vector<TCmnRec> CommonColumnsForEdit(const EditorLines& lines, const TSubent& subent) {
  TCommonTable table;
  if (!subent.HasCommon || subent.CommonFields <= 0 || LineKey(lines.Line(subent.CommonLine)) != "COMMON") return {};
  if (!ReadCommonSection(lines, subent, table)) return {};
  return {table.Columns.begin(), table.Columns.begin() + table.Count};
}

bool WriteEditedCommon(EditorLines& lines, const TSubent& subent, const std::vector<TCmnRec>& shown,
                       const std::vector<TCmnRec>& grid) {
  if (grid == shown) return false;
  const bool noCommon = subent.CommonLine > 0 && LineKey(lines.Line(subent.CommonLine)) == "NOCOMMON";
  TCommonTable table;
  if (!noCommon) ReadCommonSection(lines, subent, table);
  FillCommonTable(grid, false, table);
  return WriteCommonSection(lines, table, noCommon ? CommonInputMode::ReplaceNoCommon : CommonInputMode::Replace,
                            subent);
}

}  // namespace quillet
