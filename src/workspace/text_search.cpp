/*
 * Search, replace, word lookup and print helpers over EditorLines. Public columns are 1-based and
 * string positions are 0-based, so conversion happens at the edges: FindText subtracts one from
 * the caret column and MatchOf adds one to each match. FindText holds the one search loop.
 * FindAndReport and ReplaceWithConfirmation wrap it with prompter dialogs, and the replace loop
 * runs it again from each collapsed caret. WordAt scans outward from a column to the word
 * delimiters given by IsWordDelimiter.
 */
#include "workspace/text_search.h"

#include <algorithm>
#include <climits>

#include "core/windows1251.h"
#include "core/words.h"

namespace quillet {

namespace {


// When case is ignored, both characters are folded with ToUpper1251 before they are compared.
bool SameChar(char a, char b, bool matchCase) { return matchCase ? a == b : ToUpper1251(a) == ToUpper1251(b); }

// True when text matches line starting at 0-based index at; with wholeWords set, the characters
// just before and just after the match must be delimiters or the ends of the line.
bool MatchesAt(std::string_view line, std::size_t at, std::string_view text, const SearchOptions& options) {
  // Rejects matches that would run past the end of the line, so the loop below never reads out of
  // range.
  if (at + text.size() > line.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!SameChar(line[at + i], text[i], options.matchCase)) return false;
  if (options.wholeWords) {
    if (at > 0 && !IsWordDelimiter(line[at - 1])) return false;
    const std::size_t after = at + text.size();
    if (after < line.size() && !IsWordDelimiter(line[after])) return false;
  }
  return true;
}

TextMatch MatchOf(int line, std::size_t at, std::size_t length) {
  // Turns the 0-based start into a 1-based column: a match at index 4 becomes column 5.
  return {line, static_cast<int>(at) + 1, static_cast<int>(length)};
}

}  // namespace

std::string WordAt(std::string_view line, int column) {
  // A column of 0 or less, or one past the end, gives an empty word; on a 5-character line, column
  // 6 is empty.
  if (column < 1 || static_cast<std::size_t>(column) > line.size()) return {};
  const auto at = static_cast<std::size_t>(column - 1);
  if (IsWordDelimiter(line[at])) return {};
  std::size_t first = at;
  while (first > 0 && !IsWordDelimiter(line[first - 1])) --first;
  std::size_t last = at + 1;
  while (last < line.size() && !IsWordDelimiter(line[last])) ++last;
  return std::string(line.substr(first, last - first));
}

std::string WordAtCaret(const EditorLines& lines, Caret caret) {
  if (caret.line < 1 || caret.line > lines.LineCount()) return {};
  return WordAt(lines.Line(caret.line), caret.column);
}

Caret EntireScopeCaret(const EditorLines& lines, bool backwards) {
  if (!backwards) return {1, 1};
  return {std::max(lines.LineCount(), 1), 1};
}

std::optional<TextMatch> FindText(const EditorLines& lines, std::string_view text, const SearchOptions& options,
                                  Caret from) {
  // Texts longer than kMaxSearchLength characters are cut to that length before searching.
  text = text.substr(0, std::min(text.size(), kMaxSearchLength));
  const int count = lines.LineCount();
  if (text.empty() || count == 0) return std::nullopt;
  if (options.global) from = options.backwards ? Caret{count, INT_MAX} : Caret{1, 1};
  // 0-based index of the caret column; columns below 1 count as 1.
  const std::size_t startIndex = static_cast<std::size_t>(std::max(from.column, 1) - 1);

  if (!options.backwards) {
    for (int n = std::max(from.line, 1); n <= count; ++n) {
      const std::string line = lines.Line(n);
      // Only the caret's own line starts at the caret; every later line starts at index 0.
      for (std::size_t at = n == from.line ? startIndex : 0; at + text.size() <= line.size(); ++at)
        if (MatchesAt(line, at, text, options)) return MatchOf(n, at, text.size());
    }
    return std::nullopt;
  }
  for (int n = std::min(from.line, count); n >= 1; --n) {
    const std::string line = lines.Line(n);
    // Upwards, a match must end at or before the caret, so only the first startIndex characters of
    // the caret line count. With the caret at column 6 and a 3-character text, starts 2, 1 and 0
    // are tried.
    const std::size_t limit = n == from.line ? std::min(startIndex, line.size()) : line.size();
    if (limit < text.size()) continue;
    // The post-decrement test lets the loop reach index 0 without wrapping the unsigned counter.
    for (std::size_t at = limit - text.size() + 1; at-- > 0;)
      if (MatchesAt(line, at, text, options)) return MatchOf(n, at, text.size());
  }
  return std::nullopt;
}

std::string NotFoundMessage(std::string_view text) {
  return "Search string '" + std::string(text) + "' not found";
}

std::optional<TextMatch> FindAndReport(const EditorLines& lines, std::string_view text, const SearchOptions& options,
                                       Caret from, Prompter& prompter) {
  std::optional<TextMatch> match = FindText(lines, text, options, from);
  if (!match) prompter.InformDialog(NotFoundMessage(text));
  return match;
}

ReplaceResult ReplaceWithConfirmation(EditorLines& lines, std::string_view text, std::string_view replacement,
                                      const SearchOptions& options, Caret from, Prompter& prompter,
                                      const std::function<void(const TextMatch&)>& showMatch) {
  // A copy, so the global flag can be cleared after the first search without changing the caller's
  // options.
  SearchOptions current = options;
  std::optional<TextMatch> match = FindText(lines, text, current, from);
  // Later searches go on from the caret.
  current.global = false;
  while (match) {
    if (showMatch) showMatch(*match);
    // Yes replaces and Cancel stops; any other answer searches on from the match.
    const DialogResult answer = prompter.ConfirmDialog(kReplaceQuestion, true);
    if (answer == DialogResult::Yes) {
      std::string line = lines.Line(match->line);
      // The column is 1-based, so the replacement starts at column-1; the replacement may differ
      // in length from the match.
      line.replace(static_cast<std::size_t>(match->column - 1), static_cast<std::size_t>(match->length),
                   replacement);
      lines.ReplaceLine(match->line, line);
      // The caret goes just after the inserted text: replacing at column 5 with a 3-character text
      // puts it at column 8.
      lines.SetCaret({match->line, match->column + static_cast<int>(replacement.size())});
      return ReplaceResult::Replaced;
    }
    // Downwards, the next search starts after the match, so the same match is not found again.
    // Upwards, it starts at the match's first column, and because an upward match must end before
    // the caret, the same match is skipped there too.
    const Caret collapsed{match->line, options.backwards ? match->column : match->column + match->length};
    lines.SetCaret(collapsed);
    if (answer == DialogResult::Cancel) return ReplaceResult::Cancelled;
    match = FindText(lines, text, current, collapsed);
  }
  // Reached when the first search, or any search after a No, finds nothing.
  prompter.InformDialog(NotFoundMessage(text));
  return ReplaceResult::NotFound;
}

std::vector<std::string> PrintedLines(const EditorLines& lines) {
  std::vector<std::string> printed;
  const int count = lines.LineCount();
  printed.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    std::string line = lines.Line(n);
    if (line.size() > kMaxPrintedLineLength) line.resize(kMaxPrintedLineLength);
    printed.push_back(std::move(line));
  }
  return printed;
}

std::vector<std::string> PrintedSelection(const EditorLines& lines, Caret start, Caret end) {
  std::vector<std::string> printed;
  const int first = std::max(start.line, 1);
  // Selection lines beyond the page are dropped.
  const int last = std::min(end.line, lines.LineCount());
  for (int n = first; n <= last; ++n) {
    std::string line = lines.Line(n);
    // The end column stands after the last selected character, so end column 8 keeps 7 characters.
    if (n == last) line.resize(std::min(line.size(), static_cast<std::size_t>(std::max(end.column - 1, 0))));
    if (n == first) {
      // Characters before the start column are blanked rather than removed, so printed columns
      // keep their positions; start column 4 blanks three characters.
      const std::size_t blanks = std::min(line.size(), static_cast<std::size_t>(std::max(start.column - 1, 0)));
      std::fill_n(line.begin(), blanks, ' ');
    }
    if (line.size() > kMaxPrintedLineLength) line.resize(kMaxPrintedLineLength);
    printed.push_back(std::move(line));
  }
  return printed;
}

}  // namespace quillet
