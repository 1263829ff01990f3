// Find and replace on the lines of a page, the word at the caret, and the lines that printing a
// page or its selection puts on paper. Columns are 1-based and count tabs expanded; a caret stands
// before the character of its column.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/editor_lines.h"
#include "core/prompter.h"

namespace quillet {

// The options of a search. At start of a run: downwards, case-insensitive, not global, any match.
struct SearchOptions {
  bool backwards = false;
  bool matchCase = false;
  bool global = false;
  bool wholeWords = false;
  friend bool operator==(const SearchOptions&, const SearchOptions&) = default;
};

// A match: its line, its first column and its length in characters.
struct TextMatch {
  int line = 1;
  int column = 1;
  int length = 0;
  friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// Only this many characters of a search text are looked for.
inline constexpr std::size_t kMaxSearchLength = 255;

// Words are bounded by the word delimiters of the spell checker: tab, carriage return, line feed,
// blank, apostrophe, backquote, double quote and , . / ? ; : < > [ ] { } - = \ + | ( ) % @ & ^ $ # ! ~ *

// The word around column of line: empty when the character there is a delimiter or the column is
// beyond the line; otherwise the run of non-delimiter characters around it.
std::string WordAt(std::string_view line, int column);
std::string WordAtCaret(const EditorLines& lines, Caret caret);

// Where "Entire scope" puts the caret: line 1, column 1 downwards; the last line, column 1 upwards.
Caret EntireScopeCaret(const EditorLines& lines, bool backwards);

// The first match of text from the caret in the direction of the options: downwards a match starts
// at or after the caret, upwards it ends at or before it. Global searches start at the beginning
// of the text (at its end upwards) instead. Matches lie within one line. An empty text finds
// nothing.
std::optional<TextMatch> FindText(const EditorLines& lines, std::string_view text, const SearchOptions& options,
                                  Caret from);

// "Search string '" + text + "' not found"
std::string NotFoundMessage(std::string_view text);

// One search as "Find..." and "Find again" run it: the match, or the not-found information.
std::optional<TextMatch> FindAndReport(const EditorLines& lines, std::string_view text, const SearchOptions& options,
                                       Caret from, Prompter& prompter);

enum class ReplaceResult { Replaced, Cancelled, NotFound };

// "Replace...": searches from the caret and asks "Replace this occurrence?" (Yes, No, Cancel) for
// each match, shown first through showMatch (the page selects it). Yes replaces the match, puts
// the caret after the inserted text and ends; No moves the caret to the match's end (its start
// upwards) and searches on from there; Cancel moves the caret the same way and ends. When a search
// finds nothing, the not-found information is shown. At most one occurrence is replaced.
ReplaceResult ReplaceWithConfirmation(EditorLines& lines, std::string_view text, std::string_view replacement,
                                      const SearchOptions& options, Caret from, Prompter& prompter,
                                      const std::function<void(const TextMatch&)>& showMatch = {});

inline constexpr char kReplaceQuestion[] = "Replace this occurrence?";

// A printed line holds at most this many characters.
inline constexpr std::size_t kMaxPrintedLineLength = 1023;

// The lines that printing puts on paper. All lines of the page, or for a selection from start to
// end (end stands after the last selected character) the lines from the start's line to the end's
// line, with the characters before the start column blanked and the last line cut after the last
// selected character.
std::vector<std::string> PrintedLines(const EditorLines& lines);
std::vector<std::string> PrintedSelection(const EditorLines& lines, Caret start, Caret end);

}  // namespace quillet
