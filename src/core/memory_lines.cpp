/*
 * Keeps an editor buffer as a vector of lines, numbered from 1 for callers. SplitLines builds the
 * buffer from text, and Text writes it back with CR LF ends. Line expands tabs, while RawLine
 * gives the stored text. Each edit that changes the vector sets the modified flag. Out-of-range
 * line numbers are ignored or clamped rather than failing.
 */
#include "core/memory_lines.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  // The reserve assumes lines of about 80 characters plus a line end; it is only a size guess.
  lines.reserve(text.size() / 81 + 1);
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') {
        ++i;
      } else if (i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
        i += 2;
      }
    }
    start = i + 1;
  }
  // Only text after the last line end forms a final line: "a\n" gives one line and "" gives none.
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

MemoryLines MemoryLines::FromText(std::string_view text) { return MemoryLines(SplitLines(text)); }

std::string MemoryLines::Line(int n) const {
  if (n < 1 || n > LineCount()) return {};
  return ExpandTabs(lines_[static_cast<std::size_t>(n - 1)]);
}

std::string MemoryLines::RawLine(int n) const {
  if (n < 1 || n > LineCount()) return {};
  return lines_[static_cast<std::size_t>(n - 1)];
}

std::vector<std::string> AllLines(const EditorLines& lines) {
  std::vector<std::string> all;
  all.reserve(static_cast<std::size_t>(lines.LineCount()));
  for (int n = 1; n <= lines.LineCount(); ++n) all.push_back(lines.Line(n));
  return all;
}

void MemoryLines::ReplaceLine(int n, const std::string& text) {
  if (n < 1 || n > LineCount()) return;
  lines_[static_cast<std::size_t>(n - 1)] = text;
  modified_ = true;
}

void MemoryLines::InsertLineAt(int n, const std::string& text) {
  // A value of n past the end appends the line; a value below 1 inserts it at the top.
  n = std::clamp(n, 1, LineCount() + 1);
  lines_.insert(lines_.begin() + (n - 1), text);
  modified_ = true;
}

void MemoryLines::DeleteLines(int first, int count) {
  if (first < 1 || first > LineCount() || count <= 0) return;
  const int last = std::min(LineCount(), first + count - 1);
  lines_.erase(lines_.begin() + (first - 1), lines_.begin() + last);
  modified_ = true;
}

void MemoryLines::InsertLines(const std::vector<LineInsertion>& insertions) {
  if (insertions.empty()) return;
  std::vector<std::string> merged;
  merged.reserve(lines_.size() + insertions.size());
  auto next = insertions.begin();
  for (std::size_t i = 0; i <= lines_.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    // The cursor only moves forward, so insertions must be sorted by before. Each before is
    // clamped, and entries with equal before keep their order. For before 2 over lines A and B,
    // the result is A, text, B.
    for (; next != insertions.end() && std::clamp(next->before, 1, LineCount() + 1) <= line; ++next)
      merged.push_back(next->text);
    if (i < lines_.size()) merged.push_back(std::move(lines_[i]));
  }
  lines_ = std::move(merged);
  modified_ = true;
}

std::string MemoryLines::Text() const {
  std::string text;
  std::size_t size = 0;
  for (const auto& line : lines_) size += line.size() + 2;
  text.reserve(size);
  for (const auto& line : lines_) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace quillet
