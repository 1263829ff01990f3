#include "tables/table_paste.h"

#include <algorithm>

#include "tables/cell_input.h"

namespace quillet {

namespace {

std::string_view LineEndText(LineEnd lineEnd) {
  switch (lineEnd) {
    case LineEnd::CR:
      return "\r";
    case LineEnd::LF:
      return "\n";
    case LineEnd::CRLF:
      break;
  }
  return "\r\n";
}

}  // namespace

std::vector<std::string> CutAtLineEnds(std::string_view text, LineEnd lineEnd) {
  const std::string_view end = LineEndText(lineEnd);
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(end, start); at != std::string_view::npos; at = text.find(end, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

int ProposedPasteRow(const TableEditor& editor) {
  const int afterLast = std::max(editor.Sheet().RowCount() + 1, kFirstDataRow);
  return std::max(std::min(editor.PasteStartRow, afterLast), kFirstDataRow);
}

int PasteTable(TableEditor& editor, std::string_view text, const PasteOptions& options, Corrector& corrector,
               Prompter& prompter) {
  editor.TakeUndoCopy();
  TDataSheet& sheet = editor.Sheet();
  const int columnsBefore = sheet.ColumnCount();
  const bool newTable = sheet.Empty() || options.destination.newTable;
  const CellPosition start = PrepareDestination(sheet, options.destination, 1, 0);
  CellInput input(sheet, corrector, prompter);
  int row = start.row;
  for (const std::string& piece : CutAtLineEnds(text, options.lineEnd)) {
    const bool goOn = SplitLineIntoCells(piece, row++, start.column, options.separator, input);
    if (!goOn) break;
  }
  editor.PasteStartRow = row;
  if (newTable || sheet.ColumnCount() != columnsBefore) editor.RulesSetUp = false;
  return input.DroppedCells();
}

}  // namespace quillet
