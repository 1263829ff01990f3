/*
 * Maps a 1-based window of records onto a vector of file lines and collects findings keyed by
 * record number, turning them into file lines as they are stored. RecordRange keeps a reference to
 * the caller's vector, so that vector must outlive the range and every Findings built on it. Reads
 * outside the window return an empty string, and every write method throws.
 */
#include "checker/record_range.h"

#include <algorithm>
#include <stdexcept>

#include "core/records.h"

namespace quillet {

RecordRange::RecordRange(const std::vector<std::string>& lines, int firstLine, int lastLine) : lines_(lines) {
  // Clipping example: a window of 0..50 on a 30-line file gives first 1, last 30, offset 0 and
  // count 30. A window starting at 40 gives a count of 0.
  const int first = std::max(firstLine, 1);
  const int last = std::min(lastLine, static_cast<int>(lines.size()));
  offset_ = first - 1;
  count_ = std::max(last - first + 1, 0);
}

std::string RecordRange::RawLine(int n) const {
  if (n < 1 || n > count_) return {};
  return lines_[static_cast<std::size_t>(n + offset_ - 1)];
}

std::string RecordRange::Line(int n) const {
  if (n < 1 || n > count_) return {};
  const std::string& line = lines_[static_cast<std::size_t>(n + offset_ - 1)];
  // Tabs are expanded only here; RawLine keeps the stored text.
  return line.find('\t') == std::string::npos ? line : ExpandTabs(line);
}

void RecordRange::ReplaceLine(int, const std::string&) { throw std::logic_error("the checked records are read-only"); }
void RecordRange::InsertLineAt(int, const std::string&) { throw std::logic_error("the checked records are read-only"); }
void RecordRange::DeleteLines(int, int) { throw std::logic_error("the checked records are read-only"); }

int FieldTextColumn(const std::string& line, int first) {
  // Looks at no more than 11 columns and stops at the end of the line, so index c - 1 is always
  // inside the string.
  for (int c = first; c < first + 11 && c <= static_cast<int>(line.size()); ++c)
    if (line[static_cast<std::size_t>(c - 1)] != ' ') return c;
  return first;
}

void Findings::Add(Severity severity, int record, int column, std::string message) {
  // The record number becomes a file line through FileLine, and a column below 1 is raised to 1.
  found_.push_back({severity, range_.FileLine(record), std::max(column, 1), std::move(message)});
}

std::vector<Diagnostic> Findings::Take() {
  // The stable sort keeps the order of insertion for equal line, column and severity, and puts an
  // error before a warning at the same place.
  std::stable_sort(found_.begin(), found_.end(), [](const Diagnostic& a, const Diagnostic& b) {
    if (a.line != b.line) return a.line < b.line;
    if (a.column != b.column) return a.column < b.column;
    return a.severity == Severity::Error && b.severity == Severity::Warning;
  });
  return std::move(found_);
}

}  // namespace quillet
