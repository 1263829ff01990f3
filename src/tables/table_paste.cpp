/*
 * Puts clipboard text into the data table. CutAtLineEnds splits the text at every CR LF, LF or CR.
 * PasteTable then lets PrepareDestination make room and hands each piece to SplitLineIntoCells on
 * the next sheet row. The PasteStartRow that PasteTable leaves is read back, clamped, by
 * ProposedPasteRow.
 */
#include "tables/table_paste.h"

#include <algorithm>

#include "tables/cell_input.h"

namespace quillet {

std::vector<std::string> CutAtLineEnds(std::string_view text) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;
       at = text.find_first_of("\r\n", start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
  }
  // The last piece is always added, so a text that ends in a line end gives a trailing empty
  // piece: "a\nb\n" gives "a", "b" and "".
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
  // One column and no data rows: a new table starts with just the title rows, and
  // SplitLineIntoCells grows it as the lines come in.
  const CellPosition start = PrepareDestination(sheet, options.destination, 1, 0);
  CellInput input(sheet, corrector, prompter);
  int row = start.row;
  for (const std::string& piece : CutAtLineEnds(text)) {
    const bool goOn = SplitLineIntoCells(piece, row++, start.column, options.separator, input);
    if (!goOn) break;
  }
  editor.PasteStartRow = row;
  if (newTable || sheet.ColumnCount() != columnsBefore) editor.RulesSetUp = false;
  return input.DroppedCells();
}

}  // namespace quillet
