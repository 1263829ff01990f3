// "Export Data Table" of the data table editor: the sheet written as a text file (one line per
// sheet row, or with "Use Exfor Rules" as a DATA section of six fields to a line), as the text
// lines or a bordered table of a word-processor document, or as a one-sheet workbook. Text files
// are written through the FileSystem seam (ReplaceFile), documents and workbooks through
// OfficeFiles, so that a failing write can be tried in a test.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/file_system.h"
#include "core/prompter.h"
#include "tables/data_sheet.h"
#include "tables/office_files.h"
#include "tables/table_files.h"

namespace quillet {

enum class WordExportMode { Text = 0, Table = 1 };

struct ExportOptions {
  TableFileFormat format = TableFileFormat::Text;
  std::string fileName;
  std::string sheetName = kDefaultExportSheet;  // "EXCEL Sheet Name:"
  WordExportMode wordMode = WordExportMode::Text;
  bool exforRules = false;  // "Use Exfor Rules"
};

// Whether the editor may open the export dialog: a table without any column gives
// "Data Table is empty".
bool CanExport(const TDataSheet& sheet, Prompter& prompter);

// The refusal of OK in the export dialog: an empty name, or for EXCEL an empty sheet name.
std::optional<std::string> ExportOptionsError(const ExportOptions& options);

// The lines of a text export: every field is the cell text left-justified in 11 columns (never
// cut). Without the rules one line per sheet row (headings, units, data rows) with all its fields;
// with them the DATA record, then the heading, unit and data rows as lines of six fields, and
// "ENDDATA".
std::vector<std::string> ExportTextLines(const TDataSheet& sheet, bool exforRules);

// Every cell of the sheet, rows by columns, from row 1 (headings) on.
CellBlock SheetCells(const TDataSheet& sheet);

// Writes the export after OK. An existing file is replaced only when the user answers Yes to
// "File ... exists. Replase it?"; a write that fails shows "File Saving Error" (a document or
// workbook writer that is not installed gives its own "... is not set on this computer" text).
// True when the file was written.
bool ExportTable(const TDataSheet& sheet, const ExportOptions& options, FileSystem& fileSystem, OfficeFiles& office,
                 Prompter& prompter);

}  // namespace quillet
