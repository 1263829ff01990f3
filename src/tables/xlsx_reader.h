// Reading .xlsx workbooks (Office Open XML spreadsheets, as Excel and LibreOffice save them): the
// names of the worksheets in the order of their tabs, and the cell texts of one worksheet's used
// range. Shared and inline strings come as written (rich-text runs joined, phonetic hints left
// out, "_xHHHH_" escapes decoded), numbers as sheet_numbers.h says, booleans as "TRUE" and
// "FALSE", formulas as their cached values and error values as their codes ("#DIV/0!"). Texts are
// turned from UTF-8 into Windows-1251 bytes. A package that is damaged or is not a workbook gives
// Unreadable with the reason; nothing in a file can make the reader crash or run out of memory.
#pragma once

#include <string>
#include <vector>

#include "tables/office_files.h"
#include "tables/zip_package.h"

namespace quillet {

OfficeReadStatus XlsxSheetNames(const ZipPackage& package, std::vector<std::string>& names, std::string& error);
OfficeReadStatus XlsxReadSheet(const ZipPackage& package, const std::string& sheet, CellBlock& cells,
                               std::string& error);

}  // namespace quillet
