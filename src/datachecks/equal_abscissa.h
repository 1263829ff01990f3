// The check of a DATA table for rows that repeat the same abscissa (and the same values of up to
// two further columns), and "Save" of the checked table with or without its flag column.
//
// Cells compare by their trimmed text, without tolerance (1.0 and 1.00 differ; two empty cells are
// equal). With flags each group of equal rows is counted once and all its rows carry the group's
// number in the "FLAG" column; without flags a row of a group of three or more is examined again
// and its group counted again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"
#include "datachecks/table_rows.h"
#include "tables/data_index.h"

namespace quillet {

inline constexpr std::string_view kNoEqualX = "No equal X-values were found.";
inline constexpr std::string_view kEqualXFound = "ATTENTION! Equal X-values were found.";
inline constexpr std::string_view kNoRoomForFlag =
    "The table already has 18 columns: the flag column cannot be added.";
inline constexpr std::string_view kFlagHeading = "FLAG";
inline constexpr std::string_view kFlagUnits = "NO-DIM";

// Column numbers from 1; 0 is "no column". The abscissa must be chosen.
struct AbscissaColumns {
  int x = 0;
  int parameter1 = 0;
  int parameter2 = 0;
};

struct AbscissaCheck {
  int groups = 0;
  std::vector<bool> marked;        // rows shown in red
  bool flagColumn = false;         // a flag column was added
  std::vector<std::string> flags;  // its texts, one per row ("" for a row of no group)
};

AbscissaCheck CheckEqualAbscissa(const std::vector<std::vector<std::string>>& rows, AbscissaColumns columns,
                                 bool addFlags);

// Whether a flag column fits beside a table of that many columns.
bool FlagColumnFits(int columns);

// "Save": with the flag column (its cells the last of each row, headings and units included), the
// DATA record, the heading and unit records and the values are written from the DATA record on;
// otherwise only the values of the table's own columns, from the first data line. Each record
// replaces the line it falls on while that line lies before the ENDDATA record; the others are
// inserted before ENDDATA. Returns the number of lines inserted.
int SaveCheckedTable(EditorLines& lines, const TSubInfRec& table, const TableRows& shown, bool withFlagColumn);

}  // namespace quillet
