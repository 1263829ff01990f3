// "Paste" of the data table editor: the clipboard text cut into lines and each line into cells at
// the chosen separator, put into the sheet at the destination of the "Paste " dialog. The editor
// remembers the row after the last pasted line as the next proposal.
//
// Every line end ends a line, whichever "Line End" the dialog shows: programs on Linux put text with
// LF alone on the clipboard, older ones CR alone, Windows programs CR LF; cutting at the chosen one
// only would read a whole LF clipboard as one line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "tables/table_editor.h"
#include "tables/table_import.h"
#include "tables/value_checks.h"

namespace quillet {

// "Line End": "<CR>", "<LF>", "<LF><CR>" (a carriage return followed by a line feed).
enum class LineEnd { CR = 0, LF = 1, CRLF = 2 };

struct PasteOptions {
  Destination destination;
  std::string separator = std::string(1, ' ');
  LineEnd lineEnd = LineEnd::CRLF;
};

// The pieces of the text between the line ends: CR LF, LF alone and CR alone each end a piece.
std::vector<std::string> CutAtLineEnds(std::string_view text);

// "Start Row Number:" proposed by the paste dialog: the remembered paste start row, or the row
// after the last row when the sheet has fewer rows.
int ProposedPasteRow(const TableEditor& editor);

// Takes the undo copy, prepares the destination (a new table gets one column and the title rows)
// and puts every piece into the next sheet row, an empty piece leaving its row empty, until the
// user stops. The paste start row becomes the row after the last piece. Returns the texts dropped
// right of column 18.
int PasteTable(TableEditor& editor, std::string_view text, const PasteOptions& options, Corrector& corrector,
               Prompter& prompter);

}  // namespace quillet
