/*
 * Widens an edited line range to whole subentries for the page's re-check, and sizes the mark
 * drawn under a diagnostic. Walker sorts records by their key into subentry starts, subentry ends
 * and entry-level records. It walks back to find a subentry's SUBENT and forward to find its
 * ENDSUBENT, over the first lineCount lines clamped to the file's size.
 */
#include "checker/page_check.h"

#include <algorithm>

#include "core/records.h"

namespace quillet {

namespace {

enum class Bound { None, SubentStart, SubentEnd, EntryLevel };

Bound BoundOf(const std::string& line) {
  const std::string key = LineKey(line);
  if (key.empty()) return Bound::None;
  if (IsSubentStartKey(key)) return Bound::SubentStart;
  if (key == "ENDSUBENT") return Bound::SubentEnd;
  if (key == "ENTRY" || key == "ENDENTRY" || key == "TRANS" || key == "ENDTRANS") return Bound::EntryLevel;
  return Bound::None;
}

class Walker {
 public:
  Walker(const std::vector<std::string>& lines, int lineCount)
      : lines_(lines), count_(std::clamp(lineCount, 0, static_cast<int>(lines.size()))) {}

  // n is 1-based and must lie in 1..Count.
  Bound At(int n) const { return BoundOf(lines_[static_cast<std::size_t>(n - 1)]); }

  // The SUBENT record of the subentry that holds line n, 0 when none does.
  int StartOf(int n) const {
    for (int i = n; i >= 1; --i) {
      const Bound bound = At(i);
      if (bound == Bound::SubentStart) return i;
      // An ENDSUBENT at n itself still belongs to the subentry, so only one found above n ends the
      // search.
      if (bound == Bound::EntryLevel || (bound == Bound::SubentEnd && i < n)) return 0;
    }
    return 0;
  }

  // The last line of the subentry whose SUBENT record is `start`.
  int EndOf(int start) const {
    for (int i = start + 1; i <= count_; ++i) {
      const Bound bound = At(i);
      if (bound == Bound::SubentEnd) return i;
      // When ENDSUBENT is missing, the subentry ends just before the next SUBENT or entry-level
      // record.
      if (bound == Bound::SubentStart || bound == Bound::EntryLevel) return i - 1;
    }
    return count_;
  }

  int Count() const { return count_; }

 private:
  const std::vector<std::string>& lines_;
  int count_;
};

}  // namespace

CheckedLines CheckedRange(const std::vector<std::string>& lines, int lineCount, int firstEdited, int lastEdited) {
  const Walker walk(lines, lineCount);
  if (walk.Count() == 0) return {};
  firstEdited = std::clamp(firstEdited, 1, walk.Count());
  // A last line below the first is raised to it: 7..3 becomes 7..7.
  lastEdited = std::clamp(std::max(lastEdited, firstEdited), 1, walk.Count());
  CheckedLines range{firstEdited, lastEdited};
  if (const int start = walk.StartOf(firstEdited); start > 0) {
    range.first = start;
  } else if (firstEdited > 1) {
    if (const int before = walk.StartOf(firstEdited - 1); before > 0) range.first = before;
  }
  if (const int start = walk.StartOf(lastEdited); start > 0) {
    range.last = walk.EndOf(start);
  } else if (lastEdited < walk.Count() && walk.At(lastEdited + 1) == Bound::SubentStart) {
    range.last = walk.EndOf(lastEdited + 1);
  }
  return range;
}

MarkPlace MarkExtent(std::string_view line, int column) {
  const int size = static_cast<int>(line.size());
  // An empty line gets a one-column mark at column 1.
  if (size == 0) return {1, 1};
  column = std::clamp(column, 1, size);
  int end = column - 1;
  // A column on a blank marks only that column; otherwise the mark runs to the word's end, so "AB
  // CD" at column 1 gives {1, 2}.
  if (line[static_cast<std::size_t>(end)] == ' ') return {column, 1};
  while (end < size && line[static_cast<std::size_t>(end)] != ' ') ++end;
  return {column, end - column + 1};
}

}  // namespace quillet
