// The text of a keyword editor's free-text frame and the operations the editors apply to it:
// code lines and code groups, insertion at the caret, Compress, case conversion, the Substitute
// words and the transliteration of Cyrillic names. The frame's widget holds the text; these
// rules work on its lines.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"

namespace quillet {

// The logical lines of the frame's text (Windows-1251 bytes), numbered from 0.
using TextLines = std::vector<std::string>;

// The text and its caret. The caret is a character offset into the whole text in which every
// line break counts two characters, as the frame has always counted it.
struct FrameText {
  TextLines lines;
  int caret = 0;
};

// For each line holding code (a substring test, case-sensitive) asks "This code is already
// entered. Continue to add?"; the first No gives true (do not add). False when no line holds it
// or every answer was Yes, and for an empty code.
bool CodeAlreadyEntered(const TextLines& lines, const std::string& code, Prompter& prompter);

// Appends "(" + code + ")" unless CodeAlreadyEntered. Returns whether it was added.
bool AddCodeLine(TextLines& lines, const std::string& code, Prompter& prompter);

// Puts "," + code before the first ")" of the caret's line (or of the first line holding ")"),
// or appends "(" + code + ")" when no line holds one; unless CodeAlreadyEntered.
bool AddCodeToGroup(FrameText& text, const std::string& code, Prompter& prompter);

// Inserts text at the caret inside the caret's line; a caret right after a line break (or past
// the end of the text) makes text a new last line instead. The caller has deleted any selection.
// The caret moves past the text. A caret offset past the end of its line (between CR and LF)
// inserts at the end of the line; line breaks in the text make further lines.
void InsertAtCursor(FrameText& text, const std::string& inserted);

// Splices inserted into the caret's line at the caret, as Paste and Substitute do (a caret at the
// very start of a line splices at the end of the line before it, never beyond it; a caret past the
// end of the text at the end of the last line). Line breaks in pasted text make further lines.
// The caret does not move.
void SpliceAtCaret(FrameText& text, const std::string& inserted);

// AppendToLastLine(text, addComma, keepClosingParen): continues the last line: with
// keepClosingParen a final ")" is taken off (and the line trimmed) and put back after the text,
// without it a blank is appended first; the trimmed text gets a leading "," when addComma is set
// and neither it starts nor the line ends with one. An empty text area (no line, or one empty
// line) gets the trimmed text without a leading ","; a blank text is ignored.
void AppendToLastLine(TextLines& lines, const std::string& appended, bool addComma, bool keepClosingParen);

// Appends line as a new last line (line breaks in it make further lines).
void AddLine(TextLines& lines, const std::string& line);

// One line of "Compress": blanks and control characters squeezed, apostrophes kept as back quotes
// for wrapping; for AUTHOR the author-list rules (proper case, "and" to commas, separators,
// parentheses around the list). useSpaceInAuthorList is the setting "Use space in author list".
std::string CompressLine(std::string_view line, int index, int lastIndex, bool isAuthor, bool useSpaceInAuthorList);

// The names of an author list (the text between its parentheses) cleaned by the author rules:
// characters that never belong to a name become blanks, names typed in one case are put into proper
// case (a text that already mixes capitals and small letters keeps its spelling: O'Neil, McDonald,
// MacDonald, Jr.), "and" between names becomes andReplacement, initials close up, the blanks after
// commas follow useSpaceInAuthorList, doubled commas and full stops shrink to one. Linear in the
// length of the text.
std::string CleanAuthorNames(std::string_view names, bool useSpaceInAuthorList, std::string_view andReplacement);

// The cleaning that Compress and the record writer share. isFirst and isLast place the line in its
// text (the author list's "(" and ")"); andReplacement is what ",AND " and " AND " become: ", " in
// Compress, "," when the writer cleans a line (the later steps make both the same in all but a few
// texts with doubled blanks).
std::string CleanTextLine(std::string_view line, bool isFirst, bool isLast, bool isAuthor, bool useSpaceInAuthorList,
                          std::string_view andReplacement);
void CompressText(TextLines& lines, bool isAuthor, bool useSpaceInAuthorList);

// The four choices of "Case Format": Latin and Windows-1251 Cyrillic letters.
enum class CaseRule { Sentence, Lower, Upper, StartUpper };
std::string ConvertCase(std::string_view text, CaseRule rule);

// The EXFOR words of the "Substitute" items, by tag 0-11.
inline constexpr std::array<std::string_view, 12> SubstituteWords = {
    "degree", "alpha", "beta", "gamma", "micro", "theta", "omega", "nu-bar", "h-bar", "<=", ">=", "~"};

// Windows-1251 Cyrillic letters to Latin, character by character; other bytes unchanged.
std::string CyrillicToLatin(std::string_view text);

}  // namespace quillet
