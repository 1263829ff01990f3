// Where the data table editor writes its table. The DATA command offers the subentries of the
// file as targets ("Current SUBENTRY", "Selected SUBENTRY" with the list "Subentry to Add Data
// Table", "End of File") and asks "DATA Input Mode" when the chosen subentry already holds a DATA
// section; the current edit on a DATA or NODATA record replaces that section in place. A table
// that comes back from the editor as it was loaded is not written at all, so that the records of
// an untouched table keep their identification columns and ENDDATA counts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/position.h"
#include "core/structure.h"
#include "tables/data_section.h"
#include "tables/data_sheet.h"

namespace quillet {

// The "Data Table Input Option" group of the DATA command.
struct DataTargets {
  // "Current SUBENTRY": a current subentry that is not the first subentry of the file.
  bool currentEnabled = false;
  int current = -1;  // index into the subentry list
  // "Subentry to Add Data Table": every subentry but the first (NOSUBENT records hold no table).
  std::vector<int> subentries;          // indices into the subentry list
  std::vector<std::string> numbers;     // the subentry numbers the list shows
  TargetOption initial = TargetOption::SelectedSubentry;
};

DataTargets BuildDataTargets(const std::vector<TSubent>& subentries, const PositionAnalysis& position);

// The subentry a chosen option writes into: the current one, the one of the list (selected is an
// index into DataTargets::subentries), or none for "End of File".
std::optional<int> DataTargetSubent(const DataTargets& targets, TargetOption option, int selected);

// How the DATA command writes into its target: a new section; "DATA Input Mode" asked first, when
// the target already holds a DATA record; or in place of the target's NODATA record (a new section
// beside NODATA would leave the subentry saying both that it has no data and a table).
enum class DataCommandWrite { NewSection, AskMode, ReplaceNoData };
DataCommandWrite PlanDataCommandWrite(const EditorLines& lines, const std::vector<TSubent>& subentries,
                                      TargetOption option, std::optional<int> target);

// The subentry number shown in the "Current Subentry" group: characters of the SUBENT record's
// number field, trimmed; empty without a current subentry.
std::string SubentNumberText(const std::vector<TSubent>& subentries, int index);

// The current edit's write: Replace on the subentry's section, unless the sheet is the one that
// was loaded (then nothing is written and false comes back). Records whose cells the edit did not
// change are kept as the file has them (placement and identification columns included): a heading
// or unit record whose titles are the same, a row found among the loaded rows in order, and the
// DATA and ENDDATA records while the number of rows is the same. A section that is not laid out
// as it was read (a short last row, a counted heading line) or whose column count changed is
// written whole.
bool WriteEditedDataTable(EditorLines& lines, const TDataSheet& loaded, const TDataSheet& edited,
                          const TSubent& subent);

}  // namespace quillet
