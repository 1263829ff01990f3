// The coded information of a subentry's BIB section: every code in parentheses that starts in
// column 12 of a keyword's records, with the keyword, the pointer of column 11, and the record
// and column where it starts. A code may run over the following records (columns 12-66) until
// its parentheses balance; free text after it is not read.
#pragma once

#include <string>
#include <vector>

#include "checker/record_range.h"
#include "core/structure.h"

namespace quillet {

struct BibCode {
  std::string keyword;  // columns 1-10 of the keyword's first record
  char pointer = ' ';   // column 11 of the record where the code starts
  std::string text;     // inside the outer parentheses, blanks removed
  int record = 0;
  int column = 12;
  bool closed = true;   // false: the keyword ended before the parentheses balanced
};

struct BibKeyword {
  std::string name;
  int record = 0;
  // Whether any of its records holds text in columns 12-66, and whether a code in parentheses
  // starts in column 12 of one of them.
  bool hasText = false;
  bool hasCode = false;
};

struct BibContents {
  std::vector<BibKeyword> keywords;
  std::vector<BibCode> codes;
  // Pointers of column 11 on every keyword record, by keyword: "REACTION" -> "12".
  std::vector<std::pair<std::string, char>> pointers;
};

// The BIB records first..last (those between BIB and ENDBIB).
BibContents ReadBibContents(const RecordRange& lines, int first, int last);

// The text split at the commas outside parentheses (as the REACTION reader splits subfields).
std::vector<std::string> SplitCodeItems(const std::string& text);

}  // namespace quillet
