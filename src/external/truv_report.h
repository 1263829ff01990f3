// The report of the EXFOR checking program TRUV as the error panel shows it, and the file line that
// a click on one of its lines leads to.
//
// FilterCheckReport drops the lines that carry nothing for the compiler (blank lines, the two lines
// after the first, "Label invalid or missing" with the two lines after it, "End-of-file found while
// looking"); a report that is then exactly 7 lines long (the heading and the summary only) and holds
// no finding (HoldsFinding) gets "EVERYTHING OK!": a report that tells of a fault never reads as OK,
// whatever its length. A report line names a place by its last two words, the subentry number (its
// last three characters) and the line within the subentry (SUBENT record = 1).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/structure.h"

namespace quillet {

inline constexpr std::string_view kEverythingOk = "EVERYTHING OK!";

// Filters the lines in place and appends "EVERYTHING OK!" when exactly 7 remain and none of them
// tells of a fault.
void FilterCheckReport(std::vector<std::string>& lines);

// Whether a report's lines after the first (the heading, which names the file) tell of a fault:
// a "**" mark, the word "error" or "warning" in any case (except a summary "ERRORS: 0" or
// "WARNINGS: 0"), a summary that counts one or more, or a line that names a place of the file
// (a subentry number and a line, as ReadReportPlace reads them).
bool HoldsFinding(const std::vector<std::string>& lines);

// ClickedSubent and ClickedLine of a report line: -1 where nothing was read.
struct ReportPlace {
  int subent = -1;
  int line = -1;
};

// The place named by line `index` (0-based) of the report; a line holding "**" (not the last) sends
// the click to the line below it.
ReportPlace ReadReportPlace(const std::vector<std::string>& lines, int index);
// The index of the line that ReadReportPlace reads for a click on line `index`; -1 out of range.
int ReportPlaceIndex(const std::vector<std::string>& lines, int index);

// What a click in a report leads to in the page.
struct JumpTarget {
  enum class Kind { Nothing, CancelSelection, SelectLine };
  Kind kind = Kind::Nothing;
  int line = 0;  // the file line to select whole (SelectLine)
};

// S > 0 and L > 0: line L of the first subentry whose own number ends in S (12345007 for 7; nothing
// when there is none, or when that line lies beyond the end of the page). The number, not the
// place of the subentry in the file: a file whose subentries skip numbers still leads to the
// subentry the report names; L <= 0 with S != 0: the selection is
// cancelled; otherwise line 1.
JumpTarget ReportJumpTarget(const std::vector<TSubent>& structure, int lineCount, ReportPlace place);

// The words a report line ends with so that ReportJumpTarget leads back to file line n: the number
// of the last subentry starting at or before n that the jump finds by its number (the first of the
// file with those last three digits, not 000), and n counted from its SUBENT record as 1. A line
// before every such subentry is named by "00000000" and line 1 (the jump then goes to line 1).
struct ReportWords {
  std::string subent;
  int line = 1;
};
ReportWords ReportWordsOfLine(const std::vector<TSubent>& structure, int n);

// ClickedGridLine of a grid row's "Line" cell: its integer, -1 when empty or not an integer.
int ReadGridLine(std::string_view cell);
// Above 0: that line (nothing beyond the end of the page); otherwise the selection is cancelled.
JumpTarget GridJumpTarget(int gridLine, int lineCount);

}  // namespace quillet
