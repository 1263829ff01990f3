#include "editors/free_text.h"

#include <algorithm>
#include <cctype>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/windows1251.h"

namespace quillet {

namespace {

constexpr std::string_view kAlreadyEntered = "This code is already entered. Continue to add?";

// Every line break of the frame counts two characters in the caret offset.
constexpr int kBreakWidth = 2;

int Length(const std::string& line) { return static_cast<int>(line.size()); }

// Blanks, the control bytes below 0x20 and DEL (0x7F): never written into a record.
bool IsControlOrBlank(char c) { return static_cast<unsigned char>(c) <= 32 || c == '\x7F'; }

// Replaces every occurrence of from, scanning left to right without looking at replaced text again.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to, bool ignoreCase) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool match = i + from.size() <= text.size();
    for (std::size_t k = 0; match && k < from.size(); ++k) {
      const char a = text[i + k];
      const char b = from[k];
      match = ignoreCase ? ToUpper1251(a) == ToUpper1251(b) : a == b;
    }
    if (match) {
      out += to;
      i += from.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

// Blanks directly after any character of marks go (". " becomes "." until none is left).
std::string DropBlanksAfter(std::string_view text, char mark) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (!(c == ' ' && !out.empty() && (out.back() == mark))) out += c;
  return out;
}

// Blanks directly before mark go (" ," becomes "," until none is left).
std::string DropBlanksBefore(std::string_view text, char mark) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == mark)
      while (!out.empty() && out.back() == ' ') out.pop_back();
    out += c;
  }
  return out;
}

// A run of mark shrinks to one (",," becomes "," until none is left).
std::string CollapseRuns(std::string_view text, char mark) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text)
    if (!(c == mark && !out.empty() && out.back() == mark)) out += c;
  return out;
}

// Leading and trailing control characters and blanks go; every inner run of them becomes one blank.
std::string Squeeze(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool blankPending = false;
  for (const char c : text) {
    if (IsControlOrBlank(c)) {
      blankPending = !out.empty();
      continue;
    }
    if (blankPending) out += ' ';
    blankPending = false;
    out += c;
  }
  return out;
}

bool IsAuthorBlanked(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b < 32 || b == 0x7F) return true;
  if (b >= '0' && b <= '9') return true;
  if (b == 0xA2 || b == 0xA5 || b == 0xA7) return true;
  return std::string_view("!\"()*/:;<=>?[\\]^{}|").find(c) != std::string_view::npos;
}

bool StartsWord(char previous) { return std::string_view(" (,-.").find(previous) != std::string_view::npos; }

std::string StartUpper(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = (i == 0 || StartsWord(text[i - 1])) ? ToUpper1251(text[i]) : ToLower1251(text[i]);
  return out;
}

bool IsUpperLetter(char c) { return ToLower1251(c) != c; }
bool IsLowerLetter(char c) { return ToUpper1251(c) != c; }

// Proper case for names typed in one case; a text that already mixes capitals and small letters
// (O'Neil, McDonald, de la Cruz) is the compiler's own spelling and stays as written.
std::string ProperCaseNames(std::string_view text) {
  const bool upper = std::any_of(text.begin(), text.end(), IsUpperLetter);
  const bool lower = std::any_of(text.begin(), text.end(), IsLowerLetter);
  if (upper && lower) return std::string(text);
  return StartUpper(text);
}

// Puts joined in place of line index; line breaks in it (pasted text) make further lines.
void PutSplit(TextLines& lines, std::size_t index, const std::string& joined) {
  std::vector<std::string> pieces = SplitLines(joined);
  if (pieces.empty()) pieces.emplace_back();
  if (!joined.empty() && (joined.back() == '\n' || joined.back() == '\r')) pieces.emplace_back();
  lines[index] = pieces.front();
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, pieces.begin() + 1, pieces.end());
}

void AppendSplit(TextLines& lines, const std::string& text) {
  lines.emplace_back();
  PutSplit(lines, lines.size() - 1, text);
}

bool HoldsBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

bool CodeAlreadyEntered(const TextLines& lines, const std::string& code, Prompter& prompter) {
  if (code.empty()) return false;  // every line would "hold" it
  for (const std::string& line : lines) {
    if (line.find(code) == std::string::npos) continue;
    if (prompter.ConfirmDialog(std::string(kAlreadyEntered), false) != DialogResult::Yes) return true;
  }
  return false;
}

bool AddCodeLine(TextLines& lines, const std::string& code, Prompter& prompter) {
  if (CodeAlreadyEntered(lines, code, prompter)) return false;
  lines.push_back("(" + code + ")");
  return true;
}

bool AddCodeToGroup(FrameText& text, const std::string& code, Prompter& prompter) {
  if (CodeAlreadyEntered(text.lines, code, prompter)) return false;
  TextLines& lines = text.lines;
  if (lines.empty()) {
    lines.push_back("(" + code + ")");
    return true;
  }
  // The caret's line: the last line whose length (and break) was taken from a positive offset.
  int offset = text.caret;
  int picked = -1;
  for (std::size_t i = 0; i < lines.size() && offset > 0; ++i) {
    offset -= Length(lines[i]) + kBreakWidth;
    picked = static_cast<int>(i);
  }
  if (picked < 0 || lines[static_cast<std::size_t>(picked)].find(')') == std::string::npos) {
    picked = -1;
    for (std::size_t i = 0; i < lines.size() && picked < 0; ++i)
      if (lines[i].find(')') != std::string::npos) picked = static_cast<int>(i);
  }
  if (picked < 0) {
    lines.push_back("(" + code + ")");
    return true;
  }
  std::string& line = lines[static_cast<std::size_t>(picked)];
  line.insert(line.find(')'), "," + code);
  return true;
}

void InsertAtCursor(FrameText& text, const std::string& inserted) {
  TextLines& lines = text.lines;
  int offset = std::max(text.caret, 0);
  std::size_t i = 0;
  while (i < lines.size() && offset - Length(lines[i]) - kBreakWidth > 0) {
    offset -= Length(lines[i]) + kBreakWidth;
    ++i;
  }
  if (i == lines.size() || offset - Length(lines[i]) - kBreakWidth == 0) {
    // Right after a line break, or past the end of the text: a new last line.
    AppendSplit(lines, inserted);
  } else {
    // A caret inside the line break itself counts as the end of the line.
    const auto at = static_cast<std::size_t>(std::min(offset, Length(lines[i])));
    std::string joined = lines[i];
    joined.insert(at, inserted);
    if (HoldsBreak(joined))
      PutSplit(lines, i, joined);
    else
      lines[i] = std::move(joined);
  }
  text.caret = std::max(text.caret, 0) + Length(inserted);
}

void SpliceAtCaret(FrameText& text, const std::string& inserted) {
  TextLines& lines = text.lines;
  if (lines.empty()) {
    AppendSplit(lines, inserted);
    return;
  }
  int offset = std::max(text.caret, 0);
  std::size_t i = 0;
  while (i + 1 < lines.size() && offset >= Length(lines[i]) + kBreakWidth + 1) {
    offset -= Length(lines[i]) + kBreakWidth;
    ++i;
  }
  // A caret at the very start of a line leaves an offset past the end of the line before it:
  // the text goes to the end of that line, never beyond it.
  const auto at = static_cast<std::size_t>(std::min(offset, Length(lines[i])));
  std::string joined = lines[i];
  joined.insert(at, inserted);
  if (HoldsBreak(joined))
    PutSplit(lines, i, joined);
  else
    lines[i] = std::move(joined);
}

void AppendToLastLine(TextLines& lines, const std::string& appended, bool addComma, bool keepClosingParen) {
  std::string text = Trim(appended);
  if (text.empty()) return;  // nothing to append: the call is ignored
  if (lines.empty() || (lines.size() == 1 && lines.front().empty())) {
    if (text.front() == ',') text = Trim(std::string_view(text).substr(1));
    if (text.empty()) return;
    lines.assign(1, text);
    return;
  }
  std::string& last = lines.back();
  bool closingRemoved = false;
  if (keepClosingParen) {
    if (!last.empty() && last.back() == ')') {
      last.pop_back();
      last = Trim(last);
      closingRemoved = true;
    }
  } else {
    last += ' ';
  }
  if (addComma && text.front() != ',' && (last.empty() || last.back() != ',')) text.insert(text.begin(), ',');
  last += text;
  if (closingRemoved) last += ')';
}

void AddLine(TextLines& lines, const std::string& line) {
  if (HoldsBreak(line))
    AppendSplit(lines, line);
  else
    lines.push_back(line);
}

std::string CleanAuthorNames(std::string_view names, bool useSpaceInAuthorList, std::string_view andReplacement) {
  // Characters that never belong to a name.
  std::string s(names);
  for (char& c : s)
    if (IsAuthorBlanked(c)) c = ' ';
  // Proper case.
  s = ProperCaseNames(s);
  // "and" between names becomes a comma.
  s = ReplaceAll(s, ",AND ", andReplacement, true);
  s = ReplaceAll(s, " AND ", andReplacement, true);
  // Initials close up.
  s = DropBlanksAfter(s, '.');
  s = DropBlanksBefore(s, '.');
  // Blanks around commas.
  if (useSpaceInAuthorList) {
    std::string spaced;
    spaced.reserve(s.size() + 8);
    for (std::size_t i = 0; i < s.size(); ++i) {
      spaced += s[i];
      if (s[i] == ',' && (i + 1 == s.size() || s[i + 1] != ' ')) spaced += ' ';
    }
    s = std::move(spaced);
  } else {
    s = DropBlanksAfter(s, ',');
  }
  s = DropBlanksBefore(s, ',');
  // Doubled separators (a run of either shrinks to one; neither step can make a run of the other).
  s = CollapseRuns(s, ',');
  s = CollapseRuns(s, '.');
  return s;
}

std::string CleanTextLine(std::string_view line, bool isFirst, bool isLast, bool isAuthor, bool useSpaceInAuthorList,
                          std::string_view andReplacement) {
  // 1-2: apostrophes as back quotes (ordinary characters for wrapping), tabs as blanks.
  std::string s(line);
  std::replace(s.begin(), s.end(), '\'', '`');
  std::replace(s.begin(), s.end(), '\t', ' ');
  // 3-5: squeeze; an author line keeps one trailing blank.
  const bool endedInBlank = isAuthor && !s.empty() && s.back() == ' ';
  s = Squeeze(s);
  if (endedInBlank) s += ' ';
  // 6: free text.
  if (!isAuthor) {
    if (!isLast) s += ' ';
    return s;
  }
  s = CleanAuthorNames(s, useSpaceInAuthorList, andReplacement);
  // 13: the list opens with "(".
  if (isFirst) {
    if (s.empty() || s.front() != '(') s.insert(s.begin(), '(');
    const std::size_t text = s.find_first_not_of(' ', 1);
    s.erase(1, (text == std::string::npos ? s.size() : text) - 1);
  }
  // 14: and closes with ")".
  if (isLast) {
    s = TrimRight(s);
    if (s.find(')') == std::string::npos) s += ')';
    if (s.size() > 1 && s[s.size() - 2] == ',') s.erase(s.size() - 2, 1);
  }
  // 15: the collaboration's name.
  if (const std::size_t at = s.find("Ntof"); at != std::string::npos) s.replace(at, 4, "nTOF");
  return s;
}

std::string CompressLine(std::string_view line, int index, int lastIndex, bool isAuthor, bool useSpaceInAuthorList) {
  return CleanTextLine(line, index == 0, index == lastIndex, isAuthor, useSpaceInAuthorList, ", ");
}

void CompressText(TextLines& lines, bool isAuthor, bool useSpaceInAuthorList) {
  const int last = static_cast<int>(lines.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    auto& line = lines[static_cast<std::size_t>(i)];
    line = CompressLine(line, i, last, isAuthor, useSpaceInAuthorList);
  }
}

std::string ConvertCase(std::string_view text, CaseRule rule) {
  std::string out(text);
  switch (rule) {
    case CaseRule::Upper:
      for (char& c : out) c = ToUpper1251(c);
      break;
    case CaseRule::Lower:
      for (char& c : out) c = ToLower1251(c);
      break;
    case CaseRule::Sentence:
      for (char& c : out) c = ToLower1251(c);
      if (!out.empty()) out.front() = ToUpper1251(out.front());
      break;
    case CaseRule::StartUpper:
      out = StartUpper(text);
      break;
  }
  return out;
}

std::string CyrillicToLatin(std::string_view text) {
  // Bytes C0-DF (capitals) and E0-FF (small letters) in alphabetical order.
  static constexpr std::array<std::string_view, 32> kCapitals = {
      "A", "B", "V", "G", "D", "E", "Zh", "Z", "I", "Y", "K", "L",    "M",  "N",      "O", "P",
      "R", "S", "T", "U", "F", "Kh", "Ts", "Ch", "Sh", "Shch", "\x91", "Y", "\x91", "E", "Yu", "Ya"};
  static constexpr std::array<std::string_view, 32> kSmall = {
      "a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p",
      "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "'", "y", "'", "e", "yu", "ya"};
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0xC0 && b <= 0xDF)
      out += kCapitals[b - 0xC0];
    else if (b >= 0xE0)
      out += kSmall[b - 0xE0];
    else
      out += c;
  }
  return out;
}

}  // namespace quillet
