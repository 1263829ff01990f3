// Keywords of a scanned subentry: lookup by name, their line ranges and text, and the fields
// of DATA rows.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/records.h"
#include "core/structure.h"

namespace quillet {

// 1-based position of the first keyword of that name in the subentry, 0 when absent.
int FindKeyword(const std::string& name, const TSubent& subent);

struct LineRange {
  int First = 0;
  int Last = 0;
};

// Lines of the records of keyword position p (1-based): up to the next keyword, or to the line before ENDBIB.
LineRange KeywordRange(const TSubent& subent, int position);

// Position of the keyword whose records hold the line; the last keyword when none does; 0 without keywords.
int KeywordAtLine(const TSubent& subent, int line);

struct KeywordTextResult {
  std::vector<std::string> Lines;
  // Column 11 of some record holds a pointer (a character other than blank and "(").
  bool UsesPointers = false;
};

// The keyword's information as it is edited, one line per record, record identifications in columns
// 67-79 (13 characters, digits where an identification has them) removed, so that writing the lines
// back (FormatKeywordRecords) keeps every pointer, code and word:
// - with pointers (UsesPointers): each record from column 11 on, right-trimmed; a record without a
//   pointer begins with a blank (its text stood in column 12 or further right), except that a code
//   in column 12 begins with its "("; a pointer is followed by "(" or a blank (a pointer followed
//   directly by text, "1Sample", reads "1 Sample");
// - without: the first record from column 12 on (blanks before the text kept), the others trimmed;
//   text that the writer would take for a code or a pointer gets one leading blank: "(" standing
//   right of column 12 (free text) and a character followed by "(" in column 12 ("U(n,f) cross
//   section"). A "(" in column 11 is read as a code.
KeywordTextResult KeywordText(const EditorLines& lines, LineRange range);

// Whether the last 13 characters of text look like a record identification of columns 67-79.
bool EndsWithRecordIdentification(const std::string& text);

// Field k (from 1) of the data row that starts at rowLine.
int DataFieldLine(int rowLine, int field);
std::string DataFieldText(const EditorLines& lines, int rowLine, int field);
FloatField DataFieldValue(const EditorLines& lines, int rowLine, int field);

}  // namespace quillet
