// Reading a workbook or a document in a child process of its own (isolated_call.h), as the
// editor does with every office file: whatever the file makes the reader do (crash in a library,
// take gigabytes before a limit is reached, run for minutes), the editor's own memory is never
// touched and a reading that does not end in time is stopped. The child hands back the status,
// the reason and the texts; an answer that comes back damaged or not at all is an unreadable file.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tables/office_files.h"

namespace quillet {

// How long a reading may take before it is stopped.
inline constexpr int kOfficeReadSeconds = 120;

// Runs read in a child process; what it gave (the rows of a sheet, or the sheet names as one row)
// comes back in rows and error.
OfficeReadStatus ReadCellsApart(const std::function<OfficeReadStatus(CellBlock&, std::string&)>& read,
                                CellBlock& rows, std::string& error);

// The same for the sheet names of a workbook.
OfficeReadStatus ReadNamesApart(const std::function<OfficeReadStatus(std::vector<std::string>&, std::string&)>& read,
                                std::vector<std::string>& names, std::string& error);

// The same for a document's lines and tables.
OfficeReadStatus ReadDocumentApart(const std::function<OfficeReadStatus(DocumentContent&, std::string&)>& read,
                                   DocumentContent& content, std::string& error);

}  // namespace quillet
