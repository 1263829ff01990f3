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

// Where the taken source rows go: the first `titles` of them into the heading and unit rows, the
// others from the start cell's row on.
struct RowPlacement {
  int titles = 0;
  int firstDataRow = kFirstDataRow;
  int SheetRow(int index) const { return index < titles ? kHeadingRow + index : firstDataRow + index - titles; }
};

// The lines of a text source that become sheet rows, in order.
std::vector<std::string_view> UsedLines(const SourceContent& source, const ImportOptions& options) {
  std::vector<std::string_view> used;
  const SpanRange taken = TakenRange(options.rows, static_cast<int>(source.lines.size()));
  for (int k = taken.first; k <= taken.last; ++k) {
    const std::string& line = source.lines[static_cast<std::size_t>(k - 1)];
    if (!source.linesPerRow && TrimControls(line).empty()) continue;
    if (IsSectionRecordLine(line)) continue;
    used.push_back(line);
  }
  return used;
}

// The cells of the taken columns of source row r (from 1).
std::vector<std::string> TakenCells(const SourceContent& source, int r, SpanRange columns) {
  std::vector<std::string> cells;
  const auto& row = source.cells[static_cast<std::size_t>(r - 1)];
  for (int c = columns.first; c <= columns.last; ++c)
    cells.push_back(c <= static_cast<int>(row.size()) ? TrimControls(row[static_cast<std::size_t>(c - 1)]) : "");
  return cells;
}

SpanRange TakenColumns(const SourceContent& source, const ImportOptions& options) {
  std::size_t width = 0;
  for (const auto& row : source.cells) width = std::max(width, row.size());
  return TakenRange(options.columns, static_cast<int>(width));
}

void PutLines(const std::vector<std::string_view>& lines, const ImportOptions& options, CellPosition start,
              const RowPlacement& placement, CellInput& input) {
  for (std::size_t k = 0; k < lines.size(); ++k)
    if (!SplitLineIntoCells(lines[k], placement.SheetRow(static_cast<int>(k)), start.column, options.separator, input))
      return;
}

void PutCells(const SourceContent& source, const ImportOptions& options, CellPosition start,
              const RowPlacement& placement, CellInput& input) {
  const SpanRange rows = TakenRange(options.rows, static_cast<int>(source.cells.size()));
  const SpanRange columns = TakenColumns(source, options);
  for (int r = rows.first; r <= rows.last; ++r) {
    const std::vector<std::string> cells = TakenCells(source, r, columns);
    const int row = placement.SheetRow(r - rows.first);
    for (std::size_t c = 0; c < cells.size(); ++c)
      if (!input.Put(row, start.column + static_cast<int>(c), cells[c], source.cellsChecked)) return;
  }
}

// The title rows at the top of the source, which a new table takes as its headings and units.
int SourceTitleRows(const SourceContent& source, const ImportOptions& options,
                    const std::vector<std::string_view>& lines) {
  std::vector<std::string> first, second;
  if (ReadsCells(options)) {
    const SpanRange rows = TakenRange(options.rows, static_cast<int>(source.cells.size()));
    const SpanRange columns = TakenColumns(source, options);
    if (rows.first <= rows.last) first = TakenCells(source, rows.first, columns);
    if (rows.first + 1 <= rows.last) second = TakenCells(source, rows.first + 1, columns);
  } else {
    if (!lines.empty()) first = SplitFields(lines[0], options.separator);
    if (lines.size() > 1) second = SplitFields(lines[1], options.separator);
  }
  return TitleRowCount(first, second);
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
  const std::vector<std::string_view> lines = ReadsCells(options) ? std::vector<std::string_view>() : UsedLines(source, options);
  RowPlacement placement;
  // A new table takes the headings and units of a source that starts with them (a file that
  // "Export Data Table" wrote comes back as the same table).
  if (newTable) placement.titles = SourceTitleRows(source, options, lines);
  const int newRows = std::max(options.rows.count - placement.titles, 0);
  const CellPosition start = PrepareDestination(sheet, options.destination, newColumns, newRows);
  placement.firstDataRow = start.row;
  CellInput input(sheet, corrector, prompter);
  if (ReadsCells(options)) {
    PutCells(source, options, start, placement, input);
  } else {
    PutLines(lines, options, start, placement, input);
  }
  if (newTable || sheet.ColumnCount() != columnsBefore) editor.RulesSetUp = false;
  result.changed = true;
  result.droppedCells = input.DroppedCells();
  return result;
}

}  // namespace quillet
