// What the page checks while the compiler types, and where a mark goes. After a pause the page
// checks the subentry that holds the edited lines (CheckedRange), never the whole file, and
// underlines each diagnostic from its column to the end of the word there (MarkExtent).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct CheckedLines {
  int first = 0;  // 1-based, inclusive
  int last = 0;
  bool operator==(const CheckedLines&) const = default;
};

// The records to check after an edit of lines firstEdited..lastEdited (1-based) of a file of
// lineCount lines (lines may hold more, such as the page's empty line after the last): from the
// SUBENT or NOSUBENT record of the subentry that holds the first edited line to the ENDSUBENT of
// the one that holds the last (or the line before the next SUBENT, ENTRY, ENDENTRY or ENDTRANS
// when ENDSUBENT is missing). An edited line outside every subentry (the ENTRY record, ENDENTRY,
// lines between subentries) is checked with the subentries around it: from the subentry before
// it, or from the line itself, to the subentry after it, or to the line itself.
CheckedLines CheckedRange(const std::vector<std::string>& lines, int lineCount, int firstEdited, int lastEdited);

struct MarkPlace {
  int column = 1;  // 1-based
  int length = 1;
  bool operator==(const MarkPlace&) const = default;
};

// The columns a mark at `column` of the line covers: the word (up to the next blank) that starts
// there, at least one column; on a blank, that column; beyond the end of the line, its last
// column (a line of no text: column 1).
MarkPlace MarkExtent(std::string_view line, int column);

}  // namespace quillet
