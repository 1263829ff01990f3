// How import and paste put incoming texts into the sheet of the data table editor: one cell at a
// time through CellInput (the value check with the correction dialog, the decimal point rule, and
// the sheet growing to the right and downwards as values fall outside it), and one line of text at
// a time through SplitLineIntoCells, which cuts it at the chosen separator. Text files, document
// text and the clipboard go through SplitLineIntoCells; document tables and spreadsheets through
// CellInput directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "tables/data_sheet.h"
#include "tables/value_checks.h"

namespace quillet {

// The separators of the import and paste dialogs.
inline constexpr std::string_view kSpaceSeparator = " ";
inline constexpr std::string_view kTabSeparator = "\t";
inline constexpr std::string_view kCommaSeparator = ",";
inline constexpr std::string_view kSemicolonSeparator = ";";

class CellInput {
 public:
  // The kinds of the sheet's columns are taken from its headings now, once for the whole input.
  CellInput(TDataSheet& sheet, Corrector& corrector, Prompter& prompter);

  // Puts the text into the cell: checked with CheckInputValue when check is set and the text is
  // not empty, then through the decimal point rule; a heading or unit (rows 1 and 2) goes in as it
  // is. A cell right of column 18 is dropped (the sheet
  // cannot hold it) and counted. False once the user has stopped the input (the cell that was
  // being corrected is still stored, as the user left it).
  bool Put(int row, int column, std::string_view text, bool check);

  bool Stopped() const { return stopped_; }
  // Texts that fell right of the last column a table can have.
  int DroppedCells() const { return dropped_; }

 private:
  TDataSheet& sheet_;
  Corrector& corrector_;
  Prompter& prompter_;
  std::vector<ColumnKind> kinds_;
  bool stopped_ = false;
  int dropped_ = 0;
};

// The fields of a line cut at the separator, as SplitLineIntoCells stores them.
std::vector<std::string> SplitFields(std::string_view line, std::string_view separator);

// A row of headings or of units: a cell with text and no cell that reads as a number. A file
// written by "Export Data Table" starts with two such rows.
bool IsTitleRow(const std::vector<std::string>& cells);

// How many of the first rows of a source are its title rows: the heading row, and the unit row
// after it (0, 1 or 2).
int TitleRowCount(const std::vector<std::string>& first, const std::vector<std::string>& second);

// The DATA record and the ENDDATA record of a text written by "Export Data Table" with "Use Exfor
// Rules": lines that hold no cells of the table.
bool IsSectionRecordLine(std::string_view line);

// Cuts the line into fields at each occurrence of the separator and puts them into the row from
// startColumn on: leading blanks and control characters go first (an empty line adds nothing);
// with the blank as separator every run of blanks, tabs and control characters counts as one
// blank. Each field is trimmed; a field before a separator is stored even when empty, the piece
// after the last separator only when it is not. An empty separator takes the line as one field.
// False when the user stopped the input.
bool SplitLineIntoCells(std::string_view line, int row, int startColumn, std::string_view separator,
                        CellInput& input);

// The text without blanks and control characters at either end.
std::string TrimControls(std::string_view text);

}  // namespace quillet
