// The DATA section of a subentry as text: loading it into the sheet of the data table editor, and
// writing a sheet back into the page in one of four input modes. Everything goes through the
// page's EditorLines; the caller scans the page again afterwards.
//
// A section is the DATA record (N1 columns, N2 rows), LinesPerRow heading records, LinesPerRow
// unit records, LinesPerRow records for every data row and ENDDATA; six 11-column fields to a
// record. Headings and units are left-justified and never cut; values are right-justified and a
// longer number is rounded into its 11 columns (value_field.h). Written records end at column 66.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/structure.h"
#include "tables/data_sheet.h"

namespace quillet {

enum class DataInputMode {
  Replace,           // "Replace DATA Section"
  AddWithTitles,     // "Add Data Table with Column Titles"
  AddWithoutTitles,  // "Add Data Table without Column Titles"
  NewSection,        // the target has no DATA section
};

// Where the user asked for a new table: the editor's "Data Table Input Option".
enum class TargetOption { CurrentSubentry = 0, SelectedSubentry = 1, EndOfFile = 2 };

inline constexpr const char* kDataTooWide = "The DATA section has more than 18 columns and cannot be edited";

// The subentry's DATA section declares more than 18 columns (or the scan stopped in it): its
// headings, units and rows cannot be held by a sheet, and an edit would lose columns.
bool DataSectionTooWide(const TSubent& subent);

// The section is empty: its DATA record is directly followed by ENDDATA, or it is a NODATA record.
bool IsEmptyDataSection(const EditorLines& lines, const TSubent& subent);

// Fills the sheet from the DATA section of the subentry: headings and units from the structure
// record, values from the data records through the exponent blank and decimal point rules. An
// empty section gives an empty sheet. A last row that has fewer records than LinesPerRow is kept,
// its missing fields empty.
void LoadDataTable(const EditorLines& lines, const TSubent& subent, TDataSheet& sheet);

// The records of the whole section for the sheet, and of its data rows only.
std::vector<std::string> DataSectionRecords(const TDataSheet& sheet);
std::vector<std::string> DataRowRecords(const TDataSheet& sheet);

// The line before which the end-of-file rule puts a new section.
int EndOfFileDataLine(const EditorLines& lines);

// Writes the sheet into the page. target is the subentry chosen in the editor; placement matters
// for NewSection only. Returns false, writing nothing, when Replace finds no section to replace
// (no DATA or NODATA record, or a DATA section without its ENDDATA record).
bool WriteDataSection(EditorLines& lines, const TDataSheet& sheet, DataInputMode mode, const TSubent& target,
                      TargetOption placement = TargetOption::CurrentSubentry);

// Inserts the records before line `before`, in order.
void InsertRecords(EditorLines& lines, int before, const std::vector<std::string>& records);
// The count lines from first replaced by the records: lines are replaced in place as far as both
// go, and only the difference is inserted or deleted, so that a large table is written quickly.
void ReplaceRecords(EditorLines& lines, int first, int count, const std::vector<std::string>& records);

}  // namespace quillet
