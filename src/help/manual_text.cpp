/*
 * Turns the plain text of a printed manual into pages, then into laid-out blocks. ReadManualPages
 * splits the text at form feeds and counts how often each page's first non-blank line recurs, to
 * spot running heads. It then peels a footer off each page with FooterPageNumber. ReadBlocks sorts
 * a page's lines into examples, headings and paragraphs with IsExampleLine, IsHeadingLine and the
 * list-marker tests, and BlocksHtml renders the blocks. The trimming and indentation helpers at
 * the end serve every step, and NormalizedName gives a comparison key for names.
 */
#include "help/manual_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "help/help_pages.h"

namespace quillet {

namespace {

// ASCII-only tests that do not depend on the C locale, so bytes of multi-byte UTF-8 characters
// never count as letters or digits.
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The <= condition lets text ending in '\n' yield a final empty line: "a\nb\n" gives "a", "b", "".
// A CR before LF is dropped, and each tab becomes one blank, so indentation counts a tab as a
// single column.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    std::string line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::replace(line.begin(), line.end(), '\t', ' ');
    lines.push_back(std::move(line));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Splits on blanks only; runs of blanks yield no empty words.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.emplace_back(text.substr(start, i - start));
  }
  return words;
}

constexpr std::array<std::string_view, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                      "July",    "August",   "September", "October", "November", "December"};

bool IsYear(std::string_view word) {
  return word.size() == 4 && std::all_of(word.begin(), word.end(), IsDigit);
}

// "A.1", "7.13", "12", "Index-3", "ii".
bool IsPageNumber(std::string_view word) {
  if (word.empty() || word.size() > 10) return false;
  if (std::all_of(word.begin(), word.end(), [](char c) { return c == 'i' || c == 'v' || c == 'x'; })) return true;
  std::string_view rest = word;
  if (rest.starts_with("Index-")) {
    rest.remove_prefix(6);
    return !rest.empty() && std::all_of(rest.begin(), rest.end(), IsDigit);
  }
  if (rest.size() > 2 && (IsUpper(rest[0]) || IsDigit(rest[0])) && rest[1] == '.') {
    rest.remove_prefix(2);
  } else if (rest.size() > 3 && IsDigit(rest[0]) && IsDigit(rest[1]) && rest[2] == '.') {
    rest.remove_prefix(3);
  }
  return !rest.empty() && std::all_of(rest.begin(), rest.end(), IsDigit);
}

// A lowercase marker needs ')' and then the end or a blank, so "a." alone is no item. A numeric
// marker takes one or two digits, then '.' or ')' and a blank: "3. x" passes, while "3." and "123.
// x" do not.
bool IsListItemStart(std::string_view text) {
  if (text.starts_with("\xE2\x80\xA2")) return true;  // "•"
  // "a.)", "a)", "1.", "12)", "3)"
  std::size_t i = 0;
  if (i < text.size() && IsLower(text[i])) {
    ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] == ')' && (i + 1 == text.size() || text[i + 1] == ' ');
  }
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == 0 || i > 2 || i >= text.size()) return false;
  if (text[i] != '.' && text[i] != ')') return false;
  return i + 1 < text.size() && text[i + 1] == ' ';
}

// A gap of three blanks or more between two words of a line: the line keeps columns.
bool HasColumnGap(std::string_view line) {
  // Trimming first means neither the indentation nor trailing blanks count as a gap.
  const std::string_view text = TrimmedLine(line);
  return text.find("   ") != std::string_view::npos;
}

bool HasLowerCase(std::string_view line) { return std::any_of(line.begin(), line.end(), IsLower); }

// The text of a list item after its marker ("•   The institute" gives "The institute").
std::string_view AfterListMarker(std::string_view text) {
  if (!IsListItemStart(text)) return text;
  const std::size_t blank = text.find(' ');
  const std::size_t next = text.find_first_not_of(' ', blank);
  return next == std::string_view::npos ? std::string_view() : text.substr(next);
}

// A line indented six or more, or with a column gap after any list marker, is an example. So "•
// The institute" is prose, since its gap belongs to the marker. A line indented two to five counts
// only with no lowercase letter and no list marker.
bool IsExampleLine(std::string_view line) {
  if (IsBlankLine(line)) return false;
  const std::size_t indent = LineIndent(line);
  if (indent >= 6 || HasColumnGap(AfterListMarker(TrimmedLine(line)))) return true;
  return indent >= 2 && !HasLowerCase(line) && !IsListItemStart(TrimmedLine(line));
}

void AppendJoined(std::string& paragraph, std::string_view line) {
  const std::string_view text = TrimmedLine(line);
  if (paragraph.empty()) {
    paragraph = text;
    return;
  }
  // A word broken at its hyphen goes on without a blank ("cross-" + "section").
  const bool brokenWord = paragraph.size() >= 2 && paragraph.back() == '-' &&
                          std::isalpha(static_cast<unsigned char>(paragraph[paragraph.size() - 2]));
  if (!brokenWord) paragraph += ' ';
  paragraph += text;
}

}  // namespace

std::string FooterPageNumber(std::string_view line) {
  // The first month name followed by a year is removed, once. Exactly one word must remain, and it
  // must read as a page number. "Draft 7.13" keeps two words and gives "", as does a month without
  // a year.
  std::vector<std::string> words = Words(TrimmedLine(line));
  // Drop the edition date "February 2008" wherever it stands.
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (std::find(kMonths.begin(), kMonths.end(), words[i]) != kMonths.end() && IsYear(words[i + 1])) {
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(i), words.begin() + static_cast<std::ptrdiff_t>(i) + 2);
      break;
    }
  }
  if (words.size() != 1 || !IsPageNumber(words[0])) return {};
  return words[0];
}

std::vector<ManualPage> ReadManualPages(std::string_view text) {
  std::vector<std::vector<std::string>> raw;
  std::size_t start = 0;
  // Same scheme as SplitLines: a text ending in a form feed yields an empty last page, which the
  // loop below skips.
  while (start <= text.size()) {
    const std::size_t end = text.find('\f', start);
    raw.push_back(SplitLines(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }

  const auto firstLine = [](const std::vector<std::string>& lines) -> std::size_t {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (!IsBlankLine(lines[i])) return i;
    return lines.size();
  };
  // Counts each trimmed first non-blank line across all pages, so a line that opens many pages
  // shows up as the running head.
  std::map<std::string, int> heads;
  for (const auto& lines : raw) {
    const std::size_t first = firstLine(lines);
    if (first < lines.size()) ++heads[std::string(TrimmedLine(lines[first]))];
  }

  std::vector<ManualPage> pages;
  for (const auto& lines : raw) {
    std::size_t begin = firstLine(lines);
    if (begin == lines.size()) continue;
    ManualPage page;
    const int opens = heads[std::string(TrimmedLine(lines[begin]))];
    // A line that opens three pages is a head. One that opens only two counts only when indented
    // 20 or more, as a centred title is.
    if (opens >= 3 || (opens >= 2 && LineIndent(lines[begin]) >= 20)) {
      page.hasRunningHead = true;
      ++begin;
    }
    std::size_t end = lines.size();
    while (end > begin && IsBlankLine(lines[end - 1])) --end;
    if (end > begin) {
      page.number = FooterPageNumber(lines[end - 1]);
      if (!page.number.empty()) --end;
    }
    while (begin < end && IsBlankLine(lines[begin])) ++begin;
    while (end > begin && IsBlankLine(lines[end - 1])) --end;
    page.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(begin), lines.begin() + static_cast<std::ptrdiff_t>(end));
    pages.push_back(std::move(page));
  }
  return pages;
}

bool IsHeadingLine(std::string_view line, std::string_view next) {
  const std::string_view text = TrimmedLine(line);
  // Empty lines, lines over 60 characters and lines indented four or more are never headings.
  if (text.empty() || text.size() > 60 || LineIndent(line) >= 4) return false;
  if (!IsUpper(text.front()) || IsListItemStart(text)) return false;
  // A line ending in '.', ',', ';' or ':' reads as a sentence or a lead-in.
  if (std::string_view(".,;:").find(text.back()) != std::string_view::npos) return false;
  // Requiring a lowercase letter keeps all-capital lines out, since those are records or labels.
  if (HasColumnGap(line) || Words(text).size() > 8 || !HasLowerCase(text)) return false;
  // A sentence or a formula, not a title: "O.S., February 2008", "Sum-rules: Total = elastic".
  if (text.find(", ") != std::string_view::npos || text.find(" = ") != std::string_view::npos) return false;
  const std::size_t colon = text.find(": ");
  // After ": " the text must go on with a capital, so "Note: Units" passes and "Sum: x" fails.
  if (colon != std::string_view::npos && (colon + 2 >= text.size() || !IsUpper(text[colon + 2]))) return false;
  const std::string_view following = TrimmedLine(next);
  // A next line starting in lowercase continues a sentence, so this line is prose.
  return following.empty() || !IsLower(following.front());
}

// Trailing digits are cut only when a lowercase letter precedes them. "Chapter 7" keeps its number
// because of the blank, and "LEXFOR2" keeps it because of the capital.
std::string CleanHeading(std::string_view line) {
  std::string text(TrimmedLine(line));
  std::size_t digits = text.size();
  while (digits > 0 && IsDigit(text[digits - 1])) --digits;
  if (digits < text.size() && digits > 0 && IsLower(text[digits - 1])) text.resize(digits);
  return text;
}

// paragraph and example are never filled at once, because each branch ends the other before adding
// a line.
std::vector<TextBlock> ReadBlocks(const std::vector<std::string>& lines) {
  std::vector<TextBlock> blocks;
  std::string paragraph;
  std::vector<std::string> example;
  const auto endParagraph = [&] {
    if (!paragraph.empty()) blocks.push_back({BlockKind::Paragraph, paragraph});
    paragraph.clear();
  };
  const auto endExample = [&] {
    if (example.empty()) return;
    // The common indent is the smallest among non-blank lines; kept blank lines are empty and
    // would force it to 0. "    A" and "      B" give "A\n  B".
    std::size_t common = std::string::npos;
    for (const std::string& line : example)
      if (!IsBlankLine(line)) common = std::min(common, LineIndent(line));
    std::string text;
    for (const std::string& line : example) {
      if (!text.empty()) text += '\n';
      const std::string_view shown = IsBlankLine(line) ? std::string_view() : std::string_view(line).substr(common);
      // Trailing blanks are cut. For an empty line, find_last_not_of gives npos, and npos + 1 is
      // 0, so nothing is appended.
      text += shown.substr(0, shown.find_last_not_of(' ') + 1);
    }
    blocks.push_back({BlockKind::Example, text});
    example.clear();
  };

  // Headings are recognised only at the start, after a blank line, or right after another heading.
  bool afterBlank = true;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (IsBlankLine(line)) {
      endParagraph();
      // A single blank line inside an example stays in it when the example goes on.
      if (!example.empty() && i + 1 < lines.size() && IsExampleLine(lines[i + 1])) example.push_back({});
      else endExample();
      afterBlank = true;
      continue;
    }
    if (IsExampleLine(line)) {
      endParagraph();
      example.push_back(line);
      afterBlank = false;
      continue;
    }
    endExample();
    const std::string_view next = i + 1 < lines.size() ? std::string_view(lines[i + 1]) : std::string_view();
    if (afterBlank && IsHeadingLine(line, next)) {
      endParagraph();
      blocks.push_back({BlockKind::Heading, CleanHeading(line)});
      afterBlank = true;
      continue;
    }
    // A list item opens a new paragraph even with no blank line before it.
    if (IsListItemStart(TrimmedLine(line))) endParagraph();
    AppendJoined(paragraph, line);
    afterBlank = false;
  }
  endParagraph();
  endExample();
  return blocks;
}

// Escaping of headings and paragraphs is left to linkText, so that it can insert anchors; example
// text is escaped here.
std::string BlocksHtml(const std::vector<TextBlock>& blocks, const LinkText& linkText) {
  std::string html;
  for (const TextBlock& block : blocks) {
    switch (block.kind) {
      case BlockKind::Heading: html += "<h3>" + linkText(block.text) + "</h3>\n"; break;
      case BlockKind::Paragraph: html += "<p>" + linkText(block.text) + "</p>\n"; break;
      case BlockKind::Example: html += "<pre>" + HtmlEscape(block.text) + "</pre>\n"; break;
    }
  }
  return html;
}

// Returns a view into line, valid only as long as the viewed text lives.
std::string_view TrimmedLine(std::string_view line) {
  const std::size_t begin = line.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const std::size_t end = line.find_last_not_of(" \t\r");
  return line.substr(begin, end - begin + 1);
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// Counts blanks only; tabs were already turned into blanks by SplitLines. An all-blank line gives
// its full length.
std::size_t LineIndent(std::string_view line) {
  const std::size_t at = line.find_first_not_of(' ');
  return at == std::string_view::npos ? line.size() : at;
}

// "  Half-lives_" gives "half lives": leading separators are skipped, runs become one blank, and
// the trailing blank is removed after the loop.
std::string NormalizedName(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const char mapped = (c == '-' || c == '_' || c == '\t') ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (mapped == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += mapped;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace quillet
