#include "spelling/spell_walk.h"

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

// Checks line n from column 12; false when the user stopped.
bool CheckBibLine(EditorLines& lines, int n, Speller& speller) {
  int c = kFirstTextColumn;
  std::string line = lines.Line(n);
  while (static_cast<int>(line.size()) >= c) {
    lines.SetCaret({n, c});
    const std::string word = WordAtColumn(line, c);
    if (word.empty()) {
      ++c;
      continue;
    }
    std::string replacement;
    const int r = speller.SpellerCheck(word, replacement);
    if (r == kSpellStop) return false;
    if (r > 0) {
      line.replace(static_cast<std::size_t>(c - 1), word.size(), replacement);
      lines.ReplaceLine(n, line);
      lines.SetCaret({n, c + static_cast<int>(replacement.size())});
      c += static_cast<int>(replacement.size());
    } else {
      c += static_cast<int>(word.size());
    }
  }
  return true;
}

}  // namespace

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
  const Caret caret = lines.GetCaret();
  {
    CloseAtEnd close(speller);
    if (speller.SpellerStart()) {
      bool goOn = true;
      for (const TSubent& subent : structure) {
        if (!goOn) break;
        if (subent.BibLine < 1 || subent.EndBibLine < 1) continue;
        for (int n = subent.BibLine + 1; goOn && n <= subent.EndBibLine - 1; ++n) goOn = CheckBibLine(lines, n, speller);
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
