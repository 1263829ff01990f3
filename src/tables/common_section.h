// The COMMON section of a subentry as text, read into and written from the COMMON working table.
//
// A section is the COMMON record (N1 columns, N2 always 3), LinesPerRow heading records,
// LinesPerRow unit records, LinesPerRow value records and ENDCOMMON; headings and units are
// left-justified and cut to 11 characters, values right-justified and cut to their first 11. A
// subentry without columns has the single record NOCOMMON. The COMMON editor fills the working
// table with FillCommonTable (after ReadCommonSection when columns are appended) and writes it
// with WriteCommonSection.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/structure.h"

namespace quillet {

struct TCmnRec {
  std::string Heading;
  std::string Units;
  std::string Value;
  friend bool operator==(const TCmnRec&, const TCmnRec&) = default;
};

// The working table through which a COMMON section is read and written.
struct TCommonTable {
  std::array<TCmnRec, kMaxTableColumns> Columns{};
  int Count = 0;
  // Records per row of the section last read: what Replace and AddColumns delete.
  int ReadLinesPerRow = 1;
};

enum class CommonInputMode {
  Replace,          // "Replace COMMON Section"
  AddColumns,       // "Add columns to COMMON Section"
  ReplaceNoCommon,  // the target has a NOCOMMON record
  AfterBib,         // the target has no COMMON section
  EndOfFile,        // "End of File"
};

// Fills the table from the COMMON section of the subentry (CommonFields columns). Returns false,
// leaving the table empty, when the section declares more than 18 columns.
bool ReadCommonSection(const EditorLines& lines, const TSubent& subent, TCommonTable& table);

// Copies the editor's columns into the table, after the columns already there when appending;
// columns beyond the 18th slot are dropped.
void FillCommonTable(const std::vector<TCmnRec>& grid, bool append, TCommonTable& table);

// The records of the section for the table.
std::vector<std::string> CommonSectionRecords(const TCommonTable& table);

// Writes the table into the page. Returns false, writing nothing, when the mode needs a section
// that the target does not have (Replace and AddColumns a COMMON record, ReplaceNoCommon a NOCOMMON
// record).
bool WriteCommonSection(EditorLines& lines, const TCommonTable& table, CommonInputMode mode, const TSubent& target);

}  // namespace quillet
