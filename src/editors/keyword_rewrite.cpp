/*
 * Splits a page's BIB sections into keywords and writes each one back. RewriteKeywords first walks
 * the lines: a BIB record opens a section, any word in EndsBib closes it, and each record inside a
 * section with a non-empty key starts a keyword. That keyword's range ends on the line before the
 * next start or section end. A second pass reads each range with KeywordText and formats it with
 * FormatKeywordRecords. RewrittenLines then splices the written records in place of each range,
 * relying on the keywords being in line order.
 */
#include "editors/keyword_rewrite.h"

#include "core/records.h"
#include "editors/keyword_format.h"
#include "editors/keyword_records.h"

namespace quillet {

namespace {

// Records that end a BIB section (or stand where one would end).
bool EndsBib(const std::string& key) {
  return key == "ENDBIB" || key == "COMMON" || key == "NOCOMMON" || key == "DATA" || key == "NODATA" ||
         key == "ENDSUBENT" || key == "SUBENT" || key == "NOSUBENT" || key == "ENDENTRY" || key == "BIB";
}

}  // namespace

std::vector<RewrittenKeyword> RewriteKeywords(const EditorLines& page, bool useSpaceInAuthorList) {
  std::vector<RewrittenKeyword> keywords;
  bool inBib = false;
  // Last == 0 marks the single keyword still open. close sets its end once, so later calls leave
  // an already-closed keyword untouched.
  auto close = [&](int lastLine) {
    if (!keywords.empty() && keywords.back().range.Last == 0) keywords.back().range.Last = lastLine;
  };
  for (int n = 1; n <= page.LineCount(); ++n) {
    const std::string line = page.Line(n);
    const std::string key = KeywordKey(line);
    if (key == "BIB") {
      close(n - 1);
      inBib = true;
      continue;
    }
    if (!inBib) continue;
    if (EndsBib(key)) {
      close(n - 1);
      inBib = false;
      continue;
    }
    const std::string name = key;
    if (name.empty()) continue;
    close(n - 1);
    RewrittenKeyword keyword;
    keyword.keyword = name;
    keyword.range.First = n;
    keywords.push_back(std::move(keyword));
  }
  // A keyword still open when the page ends runs to its last line.
  close(page.LineCount());

  for (RewrittenKeyword& k : keywords) {
    const KeywordTextResult text = KeywordText(page, k.range);
    const bool author = k.keyword == "AUTHOR";
    k.text = author ? AuthorEditLines(text.Lines) : text.Lines;
    k.pointers = text.UsesPointers;
    // AUTHOR is formatted from the prepared lines, without their enclosing parentheses, and in
    // author mode.
    k.written = FormatKeywordRecords(k.keyword, k.text, text.UsesPointers, author, false, useSpaceInAuthorList);
    // A keyword whose text gives no record (a keyword record without text) stays as it is, as
    // InsertKeyword leaves it.
    if (k.written.empty())
      for (int n = k.range.First; n <= k.range.Last; ++n) k.written.push_back(page.RawLine(n));
  }
  return keywords;
}

std::vector<std::string> RewrittenLines(const EditorLines& page, const std::vector<RewrittenKeyword>& keywords) {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(page.LineCount()));
  std::size_t next = 0;
  for (int n = 1; n <= page.LineCount(); ++n) {
    if (next < keywords.size() && keywords[next].range.First == n) {
      const RewrittenKeyword& k = keywords[next++];
      out.insert(out.end(), k.written.begin(), k.written.end());
      // n jumps to the range's last line, so the loop's increment resumes on the line after the
      // keyword.
      n = k.range.Last;
      continue;
    }
    out.push_back(page.RawLine(n));
  }
  return out;
}

}  // namespace quillet
