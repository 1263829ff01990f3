// How the text of a keyword dialog becomes BIB records: FormatKeywordRecords lays the dialog's lines
// out as 80-column records (keyword in columns 1-10, pointer in column 11, information in columns
// 12-66), and KeywordTextChanged tells whether a dialog closed with OK changed the text it was given.
// Every keyword writer (InsertKeyword, WriteKeywordText, quillet-cli format-keyword and
// rewrite-keywords) goes through these rules, so that reading a keyword (KeywordText) and writing it
// back keeps its words, codes and pointers.
//
// How the dialog's lines are read:
// - A line beginning with "(" holds a code (its "(" goes into column 12) and starts a record; so does
//   a line beginning with "#DOI". Other lines are free text and continue the text before them (with
//   one blank), except after a record that holds only a closed code (a code without text after it is
//   a code "not expanded", which text joined to it would change).
// - A line beginning with a blank is never a pointer, and a "(" after leading blanks is free text: so
//   KeywordText marks text that stood further right than column 12 and text such as "U(n,f) cross
//   section" standing in column 12.
// - Pointer mode (given by the caller, or any line beginning with one character and "("): every line
//   is a record of its own, read as column 11 onwards: its first character is the pointer unless it
//   is a blank or "(".
// - AUTHOR: the list is the parenthesised part (after a pointer, if any); its names are cleaned by the
//   author rules, and text after the closing ")" stays free text.
//
// How records are laid out: continuation records have columns 1-11 blank (or a pointer); no record
// passes column 66. A code string is broken only after a comma or after a separator that follows ")"
// (the formats manual's rule: a code unit is never broken and the next record continues in column
// 12), and when a line continues a code that is still open, it is joined without a blank (so is a
// line that begins with a comma, a ")" or a separator: a blank may only begin a field). Free text is
// broken only at blanks (never inside a word, nor inside quotes when another blank will do) and never
// puts "(" into column 12 of a record: such a record starts in column 13. A word longer than a record
// is cut after column 64. Bytes below 0x20 and DEL (0x7F) are written as blanks. The work is linear in
// the length of the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The records for the dialog's lines, in order: the keyword in columns 1-10 (or blank to continue an
// existing keyword), no trailing blanks, apostrophes restored from the back quotes of Compress. Blank
// lines are left out, so the first record always carries text; no lines give no records. TITLE with
// noTitle gives the one record "TITLE      No Title".
std::vector<std::string> FormatKeywordRecords(const std::string& keyword, const std::vector<std::string>& lines,
                                              bool pointerMode, bool authorMode, bool noTitle,
                                              bool useSpaceInAuthorList);

// FormatKeywordRecords in groups of lines: lines firstLine..lastLine (indices into lines) gave
// records. A line i with startsRecord[i] begins a record of its own even where FormatKeywordRecords
// would go on with the line before (continuesRun then tells so), wherever a record may end there:
// anywhere in free text, in a code after a comma or after a separator that follows ")". Where it
// may not, the line stays in the group before. In pointer mode every line is a group. (Not for
// AUTHOR, whose lists are laid out as wholes.)
struct KeywordPiece {
  std::size_t firstLine = 0;
  std::size_t lastLine = 0;
  bool continuesRun = false;
  std::vector<std::string> records;
};
std::vector<KeywordPiece> FormatKeywordPieces(const std::string& keyword, const std::vector<std::string>& lines,
                                              bool pointerMode, const std::vector<bool>& startsRecord);

// The text with every byte below 0x20 and DEL (0x7F) replaced by a blank.
std::string BlankControlBytes(std::string_view text);

// Whether a dialog closed with OK changed its text: the lines it holds against the lines it was
// given, ignoring trailing blanks and blank lines after the text (what a text area adds or drops by
// itself). An unchanged text is not written: the records stay byte for byte as they were.
bool KeywordTextChanged(const std::vector<std::string>& given, const std::vector<std::string>& returned);

}  // namespace quillet
