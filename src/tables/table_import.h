// "Import" of the data table editor: a table read from a text file, from the text or a table of a
// word-processor document, or from a sheet of a workbook, put into the sheet at the destination the
// user chose. The dialog collects ImportOptions; ImportTable does the rest, asking through the
// Prompter and the Corrector ("Wrong  Value") and reading documents and workbooks through
// OfficeFiles. PrepareDestination is shared with "Paste" (table_paste.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "tables/office_files.h"
#include "tables/table_editor.h"
#include "tables/table_files.h"
#include "tables/value_checks.h"

namespace quillet {

enum class WordImportMode { Text = 0, Table = 1 };

// Rows or columns of the source: "Start Number:", "Number of ...:" and "To the End of ...".
struct SourceSpan {
  int start = 1;
  int count = 1;
  bool toEnd = false;
};

// The first and last index (from 1) that the span takes of a source of size items; last < first
// when it takes none.
struct SpanRange {
  int first = 1;
  int last = 0;
};
SpanRange TakenRange(const SourceSpan& span, int size);

// "Destination": "New Table", or "Existing Table" with a start cell or "Add to the End of Table".
struct Destination {
  bool newTable = false;
  int startColumn = 1;
  int startRow = kFirstDataRow;
  bool addToEnd = false;
};

struct CellPosition {
  int row = kFirstDataRow;
  int column = 1;
};

// Makes room for the input and gives its first cell. An empty sheet, or any sheet with "New Table",
// becomes a new table of newColumns empty columns, the two title rows and newRows empty data rows,
// filled from column 1, row 3; "Add to the End of Table" fills from column 1 of the row after the
// last; otherwise the start cell given. The caller takes the undo copy first.
CellPosition PrepareDestination(TDataSheet& sheet, const Destination& destination, int newColumns, int newRows);

struct ImportOptions {
  TableFileFormat format = TableFileFormat::Text;
  std::string fileName;
  std::string sheetName;  // "EXCEL Sheet:"
  WordImportMode wordMode = WordImportMode::Text;
  int tableNumber = 1;  // "Table Number:"
  std::string separator = std::string(1, ' ');
  // The whole source unless narrowed ("To the End of Line", "To the End of File").
  SourceSpan columns{1, 1, true};
  SourceSpan rows{1, 1, true};
  Destination destination;
};

struct ImportResult {
  bool changed = false;  // the sheet was prepared and filled (the undo copy was taken)
  int droppedCells = 0;  // texts right of column 18 that the sheet could not take
};

// The whole import after OK. The source is read first: a missing file gives "File ... does not
// exist", a missing sheet "Page ... does not exist", a reader that is not installed "WORD (EXCEL) is
// not set on this computer. Import is impossible.", another read failure the reader's reason; then
// nothing changes. A document with fewer tables than "Table Number:" imports nothing, silently.
// Otherwise the undo copy is taken, the destination prepared and the values put in (text and
// document values through CheckInputValue; a "stop" keeps what was stored so far). A new table
// takes the title rows at the top of the source (IsTitleRow: the heading row and the unit row
// after it) as its headings and units, and a text skips the DATA and ENDDATA records that an
// export "with Exfor rules" writes, so that what "Export Data Table" wrote comes back as the same
// table.
ImportResult ImportTable(TableEditor& editor, const ImportOptions& options, OfficeFiles& office, Corrector& corrector,
                         Prompter& prompter);

// The message for a document or workbook that was not read (status other than Ok): the reader
// is not installed, the sheet is missing, or the reader's reason.
std::string ReadFailureMessage(OfficeReadStatus status, const std::string& error, TableFileFormat format,
                               const std::string& fileName, const std::string& sheetName);

// The lines of a text: a line ends at a carriage return, a line feed, or both; a line end at the
// very end of the text does not start another line.
std::vector<std::string> SplitTextLines(std::string_view text);

}  // namespace quillet
