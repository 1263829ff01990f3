// The context menu of the data sheet: "Copy Selection" turns a block of cells into clipboard text
// (a tab between cells, a line break after each row), and "Paste Selection" puts such text into
// the sheet from the cursor cell. Pasted values go through the decimal point rule like every text
// the program puts into a value cell; headings and units are taken as they come.
#pragma once

#include <string>
#include <string_view>

#include "tables/table_editor.h"

namespace quillet {

// The cells of rows top..bottom and columns left..right (sheet numbers).
std::string CopySelection(const TDataSheet& sheet, int top, int left, int bottom, int right);

// Puts the text into the sheet from (row, column): one line a row, cells split at tabs. Rows past
// the end of the sheet are added; cells right of the last column are dropped (the sheet never gets
// more columns from a paste). Takes the undo copy first; false, with nothing changed, on an empty
// sheet or empty text.
bool PasteSelection(TableEditor& editor, int row, int column, std::string_view text);

}  // namespace quillet
