#include "editors/keyword_edit.h"

#include <algorithm>

#include "core/keyword_lookup.h"
#include "core/records.h"
#include "editors/keyword_format.h"

namespace quillet {

namespace {

constexpr std::size_t kKeywordWidth = 10;
constexpr std::size_t kLastColumn = 66;
constexpr std::size_t kIdentificationLength = 13;  // columns 67-79
// A diff larger than this (lines before times lines after) takes the changed part as one block.
constexpr std::size_t kLargestDiff = 4'000'000;

// For each line after: the line before that it is (kept), or -1; and for a changed line that
// stands in place of one line before (a block of as many lines changed for as many), that line.
struct LineMatch {
  std::vector<int> kept;
  std::vector<int> replaces;
};

LineMatch MatchLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::vector<std::string> a, b;
  for (const std::string& l : before) a.push_back(TrimRight(l));
  for (const std::string& l : after) b.push_back(TrimRight(l));
  LineMatch match;
  match.kept.assign(b.size(), -1);
  match.replaces.assign(b.size(), -1);
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) {
    match.kept[head] = static_cast<int>(head);
    ++head;
  }
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    match.kept[b.size() - 1 - tail] = static_cast<int>(a.size() - 1 - tail);
    ++tail;
  }
  const std::size_t n = a.size() - head - tail;
  const std::size_t m = b.size() - head - tail;
  // The kept pairs of the middle, in order.
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  if (n > 0 && m > 0 && n * m <= kLargestDiff) {
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
      for (std::size_t j = m; j-- > 0;)
        common[i][j] = a[head + i] == b[head + j] ? common[i + 1][j + 1] + 1
                                                  : std::max(common[i + 1][j], common[i][j + 1]);
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
      if (a[head + i] == b[head + j]) {
        pairs.emplace_back(head + i, head + j);
        ++i;
        ++j;
      } else if (common[i + 1][j] >= common[i][j + 1]) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  for (const auto& [i, j] : pairs) match.kept[j] = static_cast<int>(i);
  // Blocks between kept pairs: as many lines for as many stand in each other's place.
  pairs.insert(pairs.begin(), {head - 1, head - 1});  // wraps for head 0: only differences are used
  pairs.emplace_back(a.size() - tail, b.size() - tail);
  for (std::size_t k = 0; k + 1 < pairs.size(); ++k) {
    const std::size_t i0 = pairs[k].first + 1, j0 = pairs[k].second + 1;
    const std::size_t i1 = pairs[k + 1].first, j1 = pairs[k + 1].second;
    if (i1 - i0 != j1 - j0) continue;
    for (std::size_t d = 0; d < j1 - j0; ++d) match.replaces[j0 + d] = static_cast<int>(i0 + d);
  }
  return match;
}

// The first column (0-based) of a record's information, or npos.
std::size_t TextStart(const std::string& record) {
  if (record.size() <= 11) return std::string::npos;
  const std::size_t end = std::min(record.size(), kLastColumn);
  for (std::size_t c = 11; c < end; ++c)
    if (record[c] != ' ') return c;
  return std::string::npos;
}

// The identification of columns 67-80 of a record, or nothing.
std::string Identification(const std::string& record) {
  if (record.size() < kLastColumn + kIdentificationLength) return {};
  if (!EndsWithRecordIdentification(record.substr(kLastColumn, kIdentificationLength))) return {};
  return record.substr(kLastColumn);
}

// A new record in place of an old one: the blanks that placed the old one's text further right are
// kept where the text still fits, and so is its identification.
std::string InPlaceOf(std::string record, const std::string& old, bool keepPlace) {
  const std::size_t now = TextStart(record);
  const std::size_t was = TextStart(old);
  if (keepPlace && now != std::string::npos && was != std::string::npos && was > now &&
      record.size() + (was - now) <= kLastColumn)
    record.insert(now, was - now, ' ');
  const std::string id = Identification(old);
  if (!id.empty()) record = PadRightTo(record, static_cast<int>(kLastColumn), false) + id;
  return record;
}

// Columns 1-10: the keyword on the first record, blank on the others; a record that has them so
// already stays as it is.
void SetKeywordField(std::string& record, const std::string& keyword, bool first) {
  const std::string wanted = first ? keyword : std::string();
  if (TrimRight(record.substr(0, std::min(record.size(), kKeywordWidth))) == wanted) return;
  record = PadRightTo(record, static_cast<int>(kKeywordWidth), false);
  record.replace(0, kKeywordWidth, PadRightTo(wanted, static_cast<int>(kKeywordWidth), true));
}

bool Blank(const std::string& line) { return TrimRight(line).empty(); }

}  // namespace

std::optional<std::vector<std::string>> EditedKeywordRecords(const KeywordEdit& edit) {
  if (edit.given.size() != edit.records.size() || edit.records.empty()) return std::nullopt;
  const std::vector<std::string>& lines = edit.returned;
  const LineMatch match = MatchLines(edit.given, lines);
  auto changed = [&](std::size_t j) { return match.kept[j] < 0; };

  // Every line a record of its own, then the paragraphs that must reflow laid out again from their
  // first changed line.
  std::vector<bool> starts(lines.size(), true);
  std::vector<KeywordPiece> pieces;
  for (std::size_t round = 0; round <= lines.size(); ++round) {
    pieces = FormatKeywordPieces(edit.keyword, lines, edit.pointerMode, starts);
    bool more = false;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      const KeywordPiece& piece = pieces[p];
      bool touched = false;
      for (std::size_t j = piece.firstLine; j <= piece.lastLine; ++j) touched = touched || changed(j);
      const bool single = piece.firstLine == piece.lastLine;
      if (!touched || (single && piece.records.size() == 1) || (!single && !starts[piece.firstLine + 1]))
        continue;  // kept, one record for one line, or laid out again already
      // The paragraph: this piece and those that go on with its run.
      // Lines that could not be parted stand in one piece: it is laid out again as a whole.
      const std::size_t first = piece.firstLine;
      std::size_t end = p;
      while (end + 1 < pieces.size() && pieces[end + 1].continuesRun) ++end;
      const std::size_t last = pieces[end].lastLine;
      for (std::size_t j = first + 1; j <= last; ++j) starts[j] = false;
      more = first + 1 <= last;
      if (more) break;
    }
    if (!more) break;
  }

  std::vector<std::string> out;
  std::size_t p = 0;
  for (std::size_t j = 0; j < lines.size(); ++j) {
    while (p < pieces.size() && pieces[p].lastLine < j) ++p;
    const bool inPiece = p < pieces.size() && pieces[p].firstLine <= j;
    if (!inPiece) {
      // A line that gives no record: a blank line kept keeps its record.
      if (Blank(lines[j]) && !changed(j)) out.push_back(edit.records[static_cast<std::size_t>(match.kept[j])]);
      continue;
    }
    const KeywordPiece& piece = pieces[p];
    if (j != piece.firstLine) continue;  // laid out with its piece
    bool touched = false;
    for (std::size_t k = piece.firstLine; k <= piece.lastLine; ++k) touched = touched || changed(k);
    if (!touched) {
      for (std::size_t k = piece.firstLine; k <= piece.lastLine; ++k)
        out.push_back(edit.records[static_cast<std::size_t>(match.kept[k])]);
    } else if (piece.firstLine == piece.lastLine && piece.records.size() == 1 && match.replaces[j] >= 0) {
      out.push_back(InPlaceOf(piece.records.front(), edit.records[static_cast<std::size_t>(match.replaces[j])],
                              !edit.pointerMode));
    } else {
      out.insert(out.end(), piece.records.begin(), piece.records.end());
    }
  }
  bool first = true;
  for (std::string& record : out) {
    if (first && Blank(record.substr(std::min(record.size(), kKeywordWidth)))) {
      // A blank record cannot carry the keyword; the first record with text does.
      SetKeywordField(record, "", true);
      continue;
    }
    SetKeywordField(record, edit.keyword, first);
    first = false;
  }
  return out;
}

int RecordsKept(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  const LineMatch match = MatchLines(before, after);
  int kept = 0;
  for (std::size_t j = 0; j < after.size(); ++j)
    kept += match.kept[j] >= 0 && before[static_cast<std::size_t>(match.kept[j])] == after[j] ? 1 : 0;
  return kept;
}

}  // namespace quillet
