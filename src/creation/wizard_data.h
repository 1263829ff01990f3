// The DATA table of a wizard's data subentry: the compiler picks the columns (a heading and its
// units each, codes of Dictionaries 024 and 025), sets the number of rows and types the values,
// and the subentry is written with its DATA section instead of NODATA, so that a new entry needs no
// pass through the data table editor afterwards. The table is a TDataSheet (headings in row 1,
// units in row 2, values from row 3), written as the data table editor writes it
// (DataSectionRecords): empty value cells give blank fields, a table without a column NODATA.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "tables/data_sheet.h"

namespace quillet {

// The rows a wizard table may have (the data table editor takes longer ones).
inline constexpr int kMaxWizardDataRows = 999;
// The message of a table that has its 18 columns.
inline constexpr const char* kDataTableFull = "A DATA table holds at most 18 columns";

// Whether a column can be added: with 18 columns the error kDataTableFull and false. The frame
// asks it before the picker checks the codes.
bool HasDataRoom(const TDataSheet& sheet, Prompter& prompter);
// A column of heading and units (codes checked by the caller) before column `before` (1-based;
// ColumnCount() + 1 appends). The first column of an empty table comes with dataRows empty rows.
// With 18 columns the error kDataTableFull and false.
bool AddDataColumn(TDataSheet& sheet, int before, const std::string& heading, const std::string& units,
                   int dataRows, Prompter& prompter);
// Removes column (1-based) with its values; nothing outside the table. The last column gone, the
// table is empty.
void DeleteDataColumn(TDataSheet& sheet, int column);
// The number of data rows, kept in 1 .. kMaxWizardDataRows: rows are added empty at the end or
// removed from the end. An empty table stays empty.
void SetDataRowCount(TDataSheet& sheet, int rows);
// A value typed into a data cell (row from kFirstDataRow): blanks around it go, and a number
// without "." gets one (DecimalPointRule); an empty text empties the cell. Headings and units are
// not typed over.
void SetDataValue(TDataSheet& sheet, int row, int column, std::string_view typed);

// The subentry's DATA section: the records of the table when on and it has a column, else NODATA.
std::vector<std::string> WizardDataSection(bool on, const TDataSheet& sheet);

}  // namespace quillet
