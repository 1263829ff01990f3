#include "spelling/spell_walk.h"

#include <algorithm>
#include <utility>

#include "core/records.h"
#include "spelling/speller.h"

namespace quillet {

namespace {

// SpellerClose whenever the run ends, also by an exception.
class CloseAtEnd {
 public:
  explicit CloseAtEnd(Speller& speller) : speller_(speller) {}
  ~CloseAtEnd() { speller_.SpellerClose(); }
  CloseAtEnd(const CloseAtEnd&) = delete;
  CloseAtEnd& operator=(const CloseAtEnd&) = delete;

 private:
  Speller& speller_;
};

// Where the walk of one record left off: the record to go on with and its column, or stopped.
struct WalkStep {
  bool stopped = false;
  int inserted = 0;  // continuation records inserted after the record
  int nextLine = 0;
  int nextColumn = kFirstTextColumn;
};

// Checks the information text of line n (columns 12-66) from column first on.
WalkStep CheckBibLine(EditorLines& lines, int n, int first, Speller& speller) {
  WalkStep step;
  step.nextLine = n + 1;
  int c = first;
  std::string line = lines.Line(n);
  std::string text = CutToInformationColumns(line);
  while (static_cast<int>(text.size()) >= c) {
    lines.SetCaret({n, c});
    const std::string word = WordAtColumn(text, c);
    if (word.empty()) {
      ++c;
      continue;
    }
    std::string replacement;
    const int r = speller.SpellerCheck(word, replacement);
    if (r == kSpellStop) {
      step.stopped = true;
      return step;
    }
    if (r <= 0) {
      c += static_cast<int>(word.size());
      continue;
    }
    const ReplacedRecord replaced = ReplaceWordInRecord(line, c, static_cast<int>(word.size()), replacement);
    lines.ReplaceLine(n, replaced.record);
    const int added = static_cast<int>(replaced.continuations.size());
    for (int i = 0; i < added; ++i) lines.InsertLineAt(n + 1 + i, replaced.continuations[static_cast<std::size_t>(i)]);
    step.inserted += added;
    lines.SetCaret({n + replaced.resumeRecord, replaced.resumeColumn});
    if (replaced.resumeRecord > 0) {
      // The text after the replacement went on to a continuation record: go on there.
      step.nextLine = n + replaced.resumeRecord;
      step.nextColumn = replaced.resumeColumn;
      return step;
    }
    line = replaced.record;
    text = CutToInformationColumns(line);
    c = replaced.resumeColumn;
  }
  return step;
}

// One record's worth of the information text: where it starts in the text and the column it
// is written from.
struct Piece {
  std::size_t start = 0;
  std::string text;
  int column = 0;
};

constexpr int kPointerColumn = 11;
constexpr std::size_t kInformationWidth = kInformationLastColumn - kPointerColumn + 1;

// Cuts the information text (from column 11) into records: the first within columns 11-66, the
// others within 12-66 (13-66 before a "("), broken after the last blank that lets a piece fit,
// or at the last column when no blank does.
std::vector<Piece> CutIntoRecords(const std::string& info) {
  std::vector<Piece> pieces;
  std::size_t pos = 0;
  while (pos < info.size()) {
    const bool first = pieces.empty();
    Piece piece;
    piece.start = pos;
    piece.column = first ? kPointerColumn : (info[pos] == '(' ? kFirstTextColumn + 1 : kFirstTextColumn);
    const std::size_t width = static_cast<std::size_t>(kInformationLastColumn - piece.column + 1);
    const std::size_t rest = info.size() - pos;
    if (rest <= width) {
      piece.text = info.substr(pos);
      pieces.push_back(std::move(piece));
      break;
    }
    // The last blank at most width characters on, leaving text before it (column 11 is only a pointer).
    const std::size_t keep = first ? 2 : 1;
    std::size_t cut = width;
    while (cut >= keep && info[pos + cut] != ' ') --cut;
    if (cut < keep) {
      piece.text = info.substr(pos, width);
      pos += width;
    } else {
      piece.text = TrimRight(info.substr(pos, cut));
      pos += cut;
      while (pos < info.size() && info[pos] == ' ') ++pos;
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

ReplacedRecord ReplaceWordInRecord(const std::string& record, int column, int length, const std::string& replacement) {
  std::string head = record.substr(0, std::min<std::size_t>(record.size(), kPointerColumn - 1));
  head.resize(kPointerColumn - 1, ' ');
  std::string info = record.size() >= kPointerColumn ? record.substr(kPointerColumn - 1, kInformationWidth) : std::string();
  const std::string identification =
      record.size() > static_cast<std::size_t>(kInformationLastColumn) ? record.substr(kInformationLastColumn) : std::string();
  const auto at = static_cast<std::size_t>(std::max(column, kFirstTextColumn) - kPointerColumn);
  if (info.size() < at) info.resize(at, ' ');
  info.replace(at, std::min(static_cast<std::size_t>(std::max(length, 0)), info.size() - at), replacement);
  const std::size_t end = at + replacement.size();  // just after the replacement
  while (info.size() > kInformationWidth && info.back() == ' ') info.pop_back();

  const std::vector<Piece> pieces = CutIntoRecords(info);
  ReplacedRecord result;
  const std::string& firstText = pieces.empty() ? info : pieces.front().text;
  result.record = head + (identification.empty() ? firstText : PadRightTo(firstText, kInformationWidth, false) + identification);
  for (std::size_t i = 1; i < pieces.size(); ++i)
    result.continuations.push_back(std::string(static_cast<std::size_t>(pieces[i].column - 1), ' ') + pieces[i].text);
  // The record that holds the replacement's last character.
  result.resumeColumn = kPointerColumn + static_cast<int>(end);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (end - 1 < pieces[i].start) break;
    result.resumeRecord = static_cast<int>(i);
    result.resumeColumn = pieces[i].column + static_cast<int>(end - pieces[i].start);
  }
  return result;
}

std::string WordAtColumn(const std::string& line, int column, int lowestColumn) {
  if (column < 1 || column > static_cast<int>(line.size())) return {};
  auto at = [&](int col) { return line[static_cast<std::size_t>(col - 1)]; };
  if (IsWordDelimiter(at(column))) return {};
  int first = column;
  while (first > lowestColumn && first - 1 >= 1 && !IsWordDelimiter(at(first - 1))) --first;
  int last = column;
  while (last < static_cast<int>(line.size()) && !IsWordDelimiter(at(last + 1))) ++last;
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

void SpellCheckBibSections(EditorLines& lines, const std::vector<TSubent>& structure, Speller& speller) {
  Caret caret = lines.GetCaret();
  {
    CloseAtEnd close(speller);
    if (speller.SpellerStart()) {
      // The sections are taken first: an owner may parse the page again (and replace structure)
      // when records are inserted.
      std::vector<std::pair<int, int>> sections;
      for (const TSubent& subent : structure)
        if (subent.BibLine >= 1 && subent.EndBibLine >= 1) sections.emplace_back(subent.BibLine, subent.EndBibLine);
      bool goOn = true;
      int inserted = 0;  // continuation records inserted so far: the lines below moved down
      for (const auto& [bibLine, endBibLine] : sections) {
        if (!goOn) break;
        int n = bibLine + 1 + inserted;
        int column = kFirstTextColumn;
        while (goOn && n < endBibLine + inserted && n <= lines.LineCount()) {
          const WalkStep step = CheckBibLine(lines, n, column, speller);
          // Records inserted above the remembered caret move it down with its text.
          if (n < caret.line) caret.line += step.inserted;
          goOn = !step.stopped;
          inserted += step.inserted;
          n = step.nextLine;
          column = step.nextColumn;
        }
      }
      speller.SpellerFinish();
    }
  }
  lines.SetCaret(caret);
}

bool SpellCheckFreeText(std::vector<std::string>& lines, Speller& speller, const FreeTextWalkHooks& hooks) {
  bool replaced = false;
  CloseAtEnd close(speller);
  if (!speller.SpellerStart()) return false;
  bool goOn = true;
  for (std::size_t n = 0; goOn && n < lines.size(); ++n) {
    std::size_t i = 0;
    while (goOn && i < lines[n].size()) {
      if (lines[n][i] == ' ') {
        ++i;
        continue;
      }
      std::size_t end = lines[n].find(' ', i);
      if (end == std::string::npos) end = lines[n].size();
      const std::string word = lines[n].substr(i, end - i);
      const int line = static_cast<int>(n);
      if (hooks.select) hooks.select(line, static_cast<int>(i), static_cast<int>(word.size()));
      std::string replacement;
      const int r = speller.SpellerCheck(word, replacement);
      if (r == kSpellStop) {
        goOn = false;
      } else if (r > 0) {
        lines[n].replace(i, word.size(), replacement);
        if (hooks.replace) hooks.replace(line, static_cast<int>(i), static_cast<int>(word.size()), replacement);
        replaced = true;
        i += static_cast<std::size_t>(r);
      } else {
        i += word.size();
      }
    }
  }
  speller.SpellerFinish();
  return replaced;
}

}  // namespace quillet
