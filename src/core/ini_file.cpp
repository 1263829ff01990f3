/*
 * Parses INI text into a preamble and an ordered list of sections whose bodies are kept line by
 * line, and writes them back. Parse sends each line to the current body, which is the preamble
 * until the first header. Every lookup, replacement and removal finds sections with IniNamesEqual,
 * so a difference in case never creates a second section. Text rebuilds the file from the stored
 * lines, so comments and unknown keys survive a round trip.
 */
#include "core/ini_file.h"

#include <algorithm>

namespace quillet {

namespace {

std::string_view Trim(std::string_view s) {
  // Only blanks and tabs count here; Parse has already removed any CR.
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The section name of a "[Name]" line, or nothing for any other line.
std::optional<std::string_view> SectionHeader(std::string_view line) {
  line = Trim(line);
  // A header must start with "[" and have at least two characters. Text after the first "]" is
  // ignored, so "[Name] ; note" gives Name.
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // For "[ Tools ]", close is 8 and the name is Trim(" Tools "), which is "Tools". "[]" gives an
  // empty name, which still starts a section.
  return Trim(line.substr(1, close - 1));
}

bool IsComment(std::string_view line) {
  line = Trim(line);
  return !line.empty() && (line.front() == ';' || line.front() == '#');
}

void AppendLines(std::string& out, const std::vector<std::string>& lines) {
  for (const auto& line : lines) {
    out += line;
    out += '\n';
  }
}

std::vector<std::string> WithoutTrailingBlankLines(std::vector<std::string> lines) {
  while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
  return lines;
}

}  // namespace

bool IniNamesEqual(std::string_view a, std::string_view b) {
  // Lengths must match, so "Key" and "Keys" differ. Only A-Z are folded; bytes outside ASCII
  // compare exactly.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

void IniSection::Add(std::string_view key, std::string_view value) {
  std::string line;
  line.reserve(key.size() + 1 + value.size());
  line.append(key).append(1, '=').append(value);
  Lines.push_back(std::move(line));
}

IniDocument IniDocument::Parse(std::string_view text) {
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // A leading UTF-8 byte order mark is dropped so the first line can still be read as a section
  // header.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());

  IniDocument doc;
  // After each push_back, body is pointed at the new last section, because growing sections_ can
  // move its elements.
  std::vector<std::string>* body = &doc.preamble_;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // When the text has no final LF, the last piece is the rest of the text. A text that ends in
    // LF gives no extra empty line.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    if (const auto name = SectionHeader(line)) {
      doc.sections_.push_back(IniSection{std::string(*name), {}});
      body = &doc.sections_.back().Lines;
    } else {
      // Sections with the same name are all stored; lookups use the first.
      body->emplace_back(line);
    }
  }
  return doc;
}

std::optional<std::string> IniDocument::Value(std::string_view section, std::string_view key) const {
  const auto found = std::find_if(sections_.begin(), sections_.end(),
                                  [&](const IniSection& s) { return IniNamesEqual(s.Name, section); });
  if (found == sections_.end()) return std::nullopt;
  // Lines are scanned in order, so the first matching key wins. Only the first "=" splits a line,
  // so "key = a=b" yields "a=b".
  for (const std::string_view line : found->Lines) {
    if (IsComment(line)) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (IniNamesEqual(Trim(line.substr(0, eq)), key)) return std::string(Trim(line.substr(eq + 1)));
  }
  return std::nullopt;
}

bool IniDocument::HasSection(std::string_view name) const {
  return std::any_of(sections_.begin(), sections_.end(),
                     [&](const IniSection& s) { return IniNamesEqual(s.Name, name); });
}

void IniDocument::PutSection(IniSection section) {
  const auto first = std::find_if(sections_.begin(), sections_.end(),
                                  [&](const IniSection& s) { return IniNamesEqual(s.Name, section.Name); });
  if (first == sections_.end()) {
    sections_.push_back(std::move(section));
    return;
  }
  const auto index = first - sections_.begin();
  // The name is copied because section is moved into place before the later duplicates are
  // matched.
  const std::string name = section.Name;
  *first = std::move(section);
  sections_.erase(std::remove_if(sections_.begin() + index + 1, sections_.end(),
                                 [&](const IniSection& s) { return IniNamesEqual(s.Name, name); }),
                  sections_.end());
}

void IniDocument::PutSectionAt(std::size_t index, IniSection section) {
  // Removing a section first can shift later sections down, so index counts positions after the
  // removal.
  RemoveSection(section.Name);
  const auto at = sections_.begin() + static_cast<std::ptrdiff_t>(std::min(index, sections_.size()));
  sections_.insert(at, std::move(section));
}

void IniDocument::RemoveSection(std::string_view name) {
  sections_.erase(std::remove_if(sections_.begin(), sections_.end(),
                                 [&](const IniSection& s) { return IniNamesEqual(s.Name, name); }),
                  sections_.end());
}

std::string IniDocument::Text() const {
  std::string out;
  const auto preamble = WithoutTrailingBlankLines(preamble_);
  AppendLines(out, preamble);
  // A blank line goes before each section unless nothing precedes it, so the file never starts
  // with a blank line.
  bool first = preamble.empty();
  for (const auto& section : sections_) {
    if (!first) out += '\n';
    first = false;
    out += '[';
    out += section.Name;
    out += "]\n";
    AppendLines(out, WithoutTrailingBlankLines(section.Lines));
  }
  return out;
}

}  // namespace quillet
