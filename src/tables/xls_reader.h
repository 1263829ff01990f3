// Reading legacy .xls workbooks (the binary format of Excel 97-2003, and older BIFF versions)
// with FreeXL: the worksheet names in tab order and the cell texts of one worksheet's used range.
// Texts as written, numbers as the shortest text that reads back as the same double (the legacy
// reader does not see number formats), dates as "YYYY-MM-DD" (with the time after a blank when
// there is one). A password-protected, damaged or foreign file gives Unreadable with the reason.
#pragma once

#include <string>
#include <vector>

#include "tables/office_files.h"

namespace quillet {

OfficeReadStatus XlsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error);
OfficeReadStatus XlsReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                              std::string& error);

}  // namespace quillet
