// Writing a workbook of one worksheet (.xlsx) from cell texts with libxlsxwriter. A text that a
// digit pattern shows exactly is stored as a number with that pattern (sheet_numbers.h), so that
// the spreadsheet computes with it and the reader gives the same text back; every other text is
// stored as a string. Columns are made wide enough for their longest text, so that no number
// shows as "###". The bytes are made in a private temporary folder and handed to the caller,
// which puts them in place (office_files.cpp writes them with ReplaceFile).
#pragma once

#include <string>

#include "tables/office_files.h"

namespace quillet {

// Why the spreadsheet would refuse the sheet name (empty, longer than 31 characters, one of
// []:*?/\ inside, an apostrophe at either end), or an empty string when it is fine.
std::string SheetNameProblem(const std::string& name);

// The .xlsx bytes for the sheet; empty with error set when the workbook cannot be made.
std::string BuildXlsx(const std::string& sheetName, const CellBlock& cells, std::string& error);

}  // namespace quillet
