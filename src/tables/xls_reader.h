// Reading legacy .xls workbooks (the binary format of Excel 97-2003, and older BIFF versions)
// with FreeXL: the worksheet names in tab order and the cell texts of one worksheet's used range.
// Texts as written, numbers as the shortest text that reads back as the same double (the legacy
// reader does not see number formats), dates as "YYYY-MM-DD" (with the time after a blank when
// there is one). A password-protected, damaged or foreign file gives Unreadable with the reason.
//
// FreeXL reads outside its buffers on some damaged files, so XlsSheetNames and XlsReadSheet read in
// a child process of their own (isolated_call.h): a crash of the library is an unreadable workbook,
// not the end of the editor. The ...InThisProcess variants read directly; the fuzzing harness
// uses them, to find such faults of the library.
#pragma once

#include <string>
#include <vector>

#include "tables/office_files.h"

namespace quillet {

OfficeReadStatus XlsSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error);
OfficeReadStatus XlsReadSheet(const std::string& path, const std::string& sheet, CellBlock& cells,
                              std::string& error);

OfficeReadStatus XlsSheetNamesInThisProcess(const std::string& path, std::vector<std::string>& names,
                                            std::string& error);
OfficeReadStatus XlsReadSheetInThisProcess(const std::string& path, const std::string& sheet, CellBlock& cells,
                                           std::string& error);

}  // namespace quillet
