// The properties every reading of a workbook or a document must keep, whatever the file: a sheet
// within the cell limit and the sheet's size, every line free of line breaks, a line for every
// table row, and no more lines than the limit.
#pragma once

#include <cstddef>

#include "fuzz_check.h"
#include "tables/office_files.h"
#include "tables/office_limits.h"
#include "tables/sheet_block.h"

namespace quillet::fuzz {

inline void CheckSheet(OfficeReadStatus status, const CellBlock& cells, const std::string& error, std::size_t size) {
  if (status != OfficeReadStatus::Ok) {
    if (!cells.empty()) PropertyBroken("a failed sheet gives no cells", size);
    if (error.empty()) PropertyBroken("a failed sheet gives a reason", size);
    return;
  }
  std::size_t total = 0;
  for (const auto& row : cells) {
    if (row.size() > 16384) PropertyBroken("no row longer than a worksheet", size);
    total += row.size();
  }
  if (total > kMaxSheetCells) PropertyBroken("no more cells than the limit", size);
  if (!cells.empty() && cells.front().empty()) PropertyBroken("the block starts at a used row", size);
}

inline void CheckDocument(OfficeReadStatus status, const DocumentContent& content, const std::string& error,
                          std::size_t size) {
  if (status != OfficeReadStatus::Ok) {
    if (!content.lines.empty() || !content.tables.empty()) PropertyBroken("a failed document gives nothing", size);
    if (error.empty()) PropertyBroken("a failed document gives a reason", size);
    return;
  }
  std::size_t rows = 0;
  for (const auto& table : content.tables) rows += table.size();
  if (content.lines.size() < rows) PropertyBroken("a line for every table row", size);
  if (content.lines.size() > kMaxDocumentLines) PropertyBroken("no more lines than the limit", size);
  for (const auto& line : content.lines)
    if (line.find_first_of("\r\n") != std::string::npos) PropertyBroken("no line break inside a line", size);
}

}  // namespace quillet::fuzz
