// How much a workbook or a document may make when it is read for the data table. The table takes
// at most 18 columns (kMaxTableColumns) and at most kMaxSheetCells cells; a file that holds more
// than such a table could ever use (strings, lines, cell styles, sheets, elements nested deeper
// than any office program writes them) is refused with the reason, so that a small file cannot
// make the reader take gigabytes or minutes: each part of a package is small (kMaxPartSize), but
// 350 KB of zipped XML can hold 50 million empty strings.
#pragma once

#include <cstddef>

#include "tables/sheet_block.h"

namespace quillet {

// Shared strings of a workbook: no sheet can name more of them than it has cells.
inline constexpr std::size_t kMaxSharedStrings = kMaxSheetCells;
// Lines of a document's text (paragraphs, line breaks, table rows): the rows of a spreadsheet.
inline constexpr std::size_t kMaxDocumentLines = std::size_t{1} << 20;
// Cell styles of a workbook (the format programs themselves stop at 64 000).
inline constexpr std::size_t kMaxCellStyles = std::size_t{1} << 16;
// Sheets of a workbook and relationships of a part.
inline constexpr std::size_t kMaxSheets = std::size_t{1} << 14;
inline constexpr std::size_t kMaxRelationships = std::size_t{1} << 16;
// Elements inside elements (a table in a cell of a table nests about eight of them).
inline constexpr int kMaxElementDepth = 256;

}  // namespace quillet
