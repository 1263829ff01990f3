// The kinds of file the data table editor imports from and exports to ("Text", "WORD", "EXCEL"),
// the file-selection filters and default extensions offered for each, and the messages that name
// a file or a sheet. The import, paste and export logic and their dialogs share these.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

enum class TableFileFormat { Text = 0, Word = 1, Excel = 2 };

inline constexpr const char* kExportNameMissing = "Name of exported file is not determined";
inline constexpr const char* kSheetNameMissing = "Name of EXCEL sheet is not determined";
inline constexpr const char* kFileSavingError = "File Saving Error";
inline constexpr const char* kDefaultExportSheet = "Sheet 1";
inline constexpr const char* kProposedExportName = "Table";

// The filter of the file selection for import: the format's own files, then all files. Spreadsheets
// and documents are offered in the present formats beside the legacy ones.
std::string ImportFilter(TableFileFormat format);
// The filter of the save dialog for export: only the formats that are written.
std::string ExportFilter(TableFileFormat format);
// The extension a saved name gets when it has none ("TXT", "docx", "xlsx").
std::string ExportSuffix(TableFileFormat format);

// A chosen import name that names a workbook: it contains ".XLS" in any letter case.
bool NamesSpreadsheet(std::string_view fileName);

std::string FileDoesNotExist(std::string_view fileName);  // "File " + name + " does not exist"
std::string PageDoesNotExist(std::string_view sheet);     // "Page " + sheet + " does not exist"
std::string FileExistsReplace(std::string_view fileName);  // "File " + name + " exists. Replase it?"
// After an import or paste that met values right of column 18, the last column a table can have.
std::string DroppedCellsMessage(int dropped);
// "WORD is not set on this computer. Import is impossible." and the EXCEL one.
std::string ApplicationMissing(TableFileFormat format);

}  // namespace quillet
