/*
 * Reads every COMMON and DATA section of the lines into a table and writes it back with Replace
 * mode, counting sections written and left alone. Subentries come from one ParseStructure scan.
 */
#include "tables/table_rewrite.h"

#include "core/records.h"
#include "core/structure.h"
#include "tables/common_section.h"
#include "tables/data_section.h"

namespace quillet {

RewriteCounts RewriteTables(EditorLines& lines) {
  RewriteCounts counts;
  // Only the section records matter here, not the keyword names.
  const std::vector<TSubent> subentries = ParseStructure(lines, KeywordCodes());
  for (auto s = subentries.rbegin(); s != subentries.rend(); ++s) {
    const TSubent& subent = *s;
    if (subent.IsNoSubent) continue;
    // A scan that stopped in this subentry counts each section it has as skipped and touches
    // neither.
    if (subent.ScanStopped) {
      counts.Skipped += (subent.HasData ? 1 : 0) + (subent.HasCommon ? 1 : 0);
      continue;
    }
    if (subent.HasData) {
      TDataSheet sheet;
      LoadDataTable(lines, subent, sheet);
      // A DATA section that loads to an empty sheet is counted as skipped, not written.
      if (sheet.Empty() || !WriteDataSection(lines, sheet, DataInputMode::Replace, subent)) {
        ++counts.Skipped;
      } else {
        ++counts.DataTables;
      }
    }
    if (subent.HasCommon) {
      TCommonTable table;
      // A COMMON section whose end line is not after its start line is skipped without being read.
      const bool ended = subent.EndCommonLine > subent.CommonLine;
      if (!ended || !ReadCommonSection(lines, subent, table) ||
          !WriteCommonSection(lines, table, CommonInputMode::Replace, subent)) {
        ++counts.Skipped;
      } else {
        ++counts.CommonTables;
      }
    }
  }
  return counts;
}

}  // namespace quillet
