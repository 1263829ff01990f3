#include "tables/table_import.h"

#include <algorithm>
#include <filesystem>

#include "core/text_file.h"
#include "tables/cell_input.h"

namespace quillet {

namespace {

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::exists(std::filesystem::path(path), ec);
}

// Whether a document or workbook was read; otherwise the user has been told why.
bool ReadSucceeded(OfficeReadStatus status, const std::string& error, const ImportOptions& options,
                   Prompter& prompter) {
  if (status == OfficeReadStatus::Ok) return true;
  prompter.ErrorDialog(ReadFailureMessage(status, error, options.format, options.fileName, options.sheetName));
  return false;
}

// What was read from the file, before the sheet is touched.
struct SourceContent {
  std::vector<std::string> lines;  // a text file, or the text of a document
  CellBlock cells;                 // a table of a document, or a sheet of a workbook
  bool cellsChecked = false;       // the cells pass CheckInputValue (document tables)
  bool linesPerRow = true;         // every taken line has its row; else only lines with text
};

// Reads the source of the import; false when there is nothing to import.
bool ReadSource(const ImportOptions& options, OfficeFiles& office, Prompter& prompter, SourceContent& source) {
  if (!FileExists(options.fileName)) {
    prompter.ErrorDialog(FileDoesNotExist(options.fileName));
    return false;
  }
  std::string error;
  switch (options.format) {
    case TableFileFormat::Text: {
      const TextFileResult file = ReadTextFile(options.fileName);
      if (!file.ok) {
        prompter.ErrorDialog(file.error);
        return false;
      }
      source.lines = SplitTextLines(file.bytes);
      return true;
    }
    case TableFileFormat::Word: {
      DocumentContent document;
      if (!ReadSucceeded(office.ReadDocument(options.fileName, document, error), error, options, prompter))
        return false;
      if (options.wordMode == WordImportMode::Text) {
        source.lines = std::move(document.lines);
        source.linesPerRow = false;
        return true;
      }
      // A table number beyond the document's tables imports nothing, without a message.
      if (options.tableNumber < 1 || options.tableNumber > static_cast<int>(document.tables.size())) return false;
      source.cells = std::move(document.tables[static_cast<std::size_t>(options.tableNumber - 1)]);
      source.cellsChecked = true;
      return true;
    }
    case TableFileFormat::Excel:
      return ReadSucceeded(office.ReadSheet(options.fileName, options.sheetName, source.cells, error), error, options,
                           prompter);
  }
  return false;
}

bool ReadsCells(const ImportOptions& options) {
  return options.format == TableFileFormat::Excel ||
         (options.format == TableFileFormat::Word && options.wordMode == WordImportMode::Table);
}

void PutLines(const SourceContent& source, const ImportOptions& options, CellPosition start, CellInput& input) {
  const SpanRange taken = TakenRange(options.rows, static_cast<int>(source.lines.size()));
  int row = start.row;
  for (int k = taken.first; k <= taken.last; ++k) {
    const std::string& line = source.lines[static_cast<std::size_t>(k - 1)];
    if (!source.linesPerRow && TrimControls(line).empty()) continue;
    if (!SplitLineIntoCells(line, row++, start.column, options.separator, input)) return;
  }
}

void PutCells(const SourceContent& source, const ImportOptions& options, CellPosition start, CellInput& input) {
  std::size_t width = 0;
  for (const auto& row : source.cells) width = std::max(width, row.size());
  const SpanRange rows = TakenRange(options.rows, static_cast<int>(source.cells.size()));
  const SpanRange columns = TakenRange(options.columns, static_cast<int>(width));
  for (int r = rows.first; r <= rows.last; ++r) {
    const auto& cells = source.cells[static_cast<std::size_t>(r - 1)];
    for (int c = columns.first; c <= columns.last; ++c) {
      const std::string text = c <= static_cast<int>(cells.size()) ? TrimControls(cells[static_cast<std::size_t>(c - 1)]) : "";
      if (!input.Put(start.row + r - rows.first, start.column + c - columns.first, text, source.cellsChecked)) return;
    }
  }
}

}  // namespace

std::string ReadFailureMessage(OfficeReadStatus status, const std::string& error, TableFileFormat format,
                               const std::string& fileName, const std::string& sheetName) {
  switch (status) {
    case OfficeReadStatus::ReaderMissing:
      return ApplicationMissing(format);
    case OfficeReadStatus::NoSuchSheet:
      return PageDoesNotExist(sheetName);
    case OfficeReadStatus::Ok:
    case OfficeReadStatus::Unreadable:
      break;
  }
  return error.empty() ? FileDoesNotExist(fileName) : error;
}

SpanRange TakenRange(const SourceSpan& span, int size) {
  SpanRange range;
  range.first = std::max(span.start, 1);
  if (span.toEnd) {
    range.last = size;
  } else if (span.count >= 1) {
    range.last = std::min(span.start + span.count - 1, size);
  } else {
    range.last = range.first - 1;
  }
  return range;
}

CellPosition PrepareDestination(TDataSheet& sheet, const Destination& destination, int newColumns, int newRows) {
  if (sheet.Empty() || destination.newTable) {
    sheet.Clear();
    sheet.Resize(kUnitRow + std::max(newRows, 0), std::clamp(newColumns, 1, MaxTableColumns));
    return {kFirstDataRow, 1};
  }
  if (destination.addToEnd) return {sheet.RowCount() + 1, 1};
  return {std::max(destination.startRow, kFirstDataRow), std::max(destination.startColumn, 1)};
}

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

ImportResult ImportTable(TableEditor& editor, const ImportOptions& options, OfficeFiles& office, Corrector& corrector,
                         Prompter& prompter) {
  ImportResult result;
  SourceContent source;
  if (!ReadSource(options, office, prompter, source)) return result;

  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  const int columnsBefore = sheet.ColumnCount();
  const bool newTable = sheet.Empty() || options.destination.newTable;
  const int newColumns = ReadsCells(options) && !options.columns.toEnd ? options.columns.count : 1;
  const CellPosition start = PrepareDestination(sheet, options.destination, newColumns, options.rows.count);
  CellInput input(sheet, corrector, prompter);
  if (ReadsCells(options)) {
    PutCells(source, options, start, input);
  } else {
    PutLines(source, options, start, input);
  }
  if (newTable || sheet.ColumnCount() != columnsBefore) editor.RulesSetUp = false;
  result.changed = true;
  result.droppedCells = input.DroppedCells();
  return result;
}

}  // namespace quillet
