/*
 * Turns a TDataSheet into the lines, cell grid or workbook that the export dialog asks for, and
 * writes it out. ExportTextLines builds fixed-width text lines and SheetCells a row-by-column grid
 * of every cell. ExportTable picks between them by format, sends text through ReplaceFile and
 * documents or workbooks through OfficeFiles, and turns the error string they return into a
 * dialog. ExportTable does not repeat the checks of CanExport and ExportOptionsError.
 */
#include "tables/table_export.h"

#include "core/file_replace.h"
#include "core/records.h"
#include "core/text_file.h"
#include "tables/cell_value.h"
#include "tables/precision.h"

namespace quillet {

namespace {

constexpr int kFieldsPerLine = 6;

std::string Field(const std::string& text) { return PadRightTo(text, kTableFieldWidth, false); }

}  // namespace

bool CanExport(const TDataSheet& sheet, Prompter& prompter) {
  if (sheet.ColumnCount() > 0) return true;
  prompter.ErrorDialog(kDataTableEmpty);
  return false;
}

std::optional<std::string> ExportOptionsError(const ExportOptions& options) {
  if (Trim(options.fileName).empty()) return std::string(kExportNameMissing);
  if (options.format == TableFileFormat::Excel && Trim(options.sheetName).empty()) return std::string(kSheetNameMissing);
  return std::nullopt;
}

std::vector<std::string> ExportTextLines(const TDataSheet& sheet, bool exforRules) {
  std::vector<std::string> lines;
  const int columns = sheet.ColumnCount();
  if (!exforRules) {
    for (int r = 1; r <= sheet.RowCount(); ++r) {
      std::string line;
      for (int c = 1; c <= columns; ++c) line += Field(sheet.Cell(r, c));
      lines.push_back(std::move(line));
    }
    return lines;
  }
  // With the rules, a DATA record built from the column and data-row counts comes first. Each
  // sheet row is then split into lines of kFieldsPerLine fields, so 8 columns give one line of 6
  // fields and one of 2 per row.
  lines.push_back(MakeDataRecord(columns, sheet.DataRowCount()));
  for (int r = 1; r <= sheet.RowCount(); ++r) {
    for (int first = 1; first <= columns; first += kFieldsPerLine) {
      std::string line;
      for (int c = first; c < first + kFieldsPerLine && c <= columns; ++c) line += Field(sheet.Cell(r, c));
      lines.push_back(std::move(line));
    }
  }
  lines.emplace_back("ENDDATA");
  return lines;
}

CellBlock SheetCells(const TDataSheet& sheet) {
  CellBlock cells;
  for (int r = 1; r <= sheet.RowCount(); ++r) {
    auto& row = cells.emplace_back();
    for (int c = 1; c <= sheet.ColumnCount(); ++c) row.push_back(sheet.Cell(r, c));
  }
  return cells;
}

bool ExportTable(const TDataSheet& sheet, const ExportOptions& options, FileSystem& fileSystem, OfficeFiles& office,
                 Prompter& prompter) {
  // Asks before writing over an existing file; any answer but Yes cancels without writing.
  if (fileSystem.Status(options.fileName).exists &&
      prompter.ConfirmDialog(FileExistsReplace(options.fileName), false) != DialogResult::Yes)
    return false;
  std::string error;
  switch (options.format) {
    case TableFileFormat::Text:
      error = ReplaceFile(fileSystem, options.fileName, LinesText(ExportTextLines(sheet, options.exforRules)), false);
      break;
    case TableFileFormat::Word:
      error = options.wordMode == WordExportMode::Text
                  ? office.WriteDocumentText(options.fileName, ExportTextLines(sheet, options.exforRules))
                  : office.WriteDocumentTable(options.fileName, SheetCells(sheet));
      break;
    case TableFileFormat::Excel:
      error = office.WriteWorkbook(options.fileName, options.sheetName, SheetCells(sheet));
      break;
  }
  // The writers return an empty string on success.
  if (error.empty()) return true;
  // A writer that is not installed says so; any other failure is a failed save.
  const bool missing = error == ApplicationMissing(TableFileFormat::Word) || error == ApplicationMissing(TableFileFormat::Excel);
  prompter.ErrorDialog(missing ? error : kFileSavingError);
  return false;
}

}  // namespace quillet
