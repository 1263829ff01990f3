/*
 * Both keyword writers call FormatKeywordRecords with pointer mode off, and they mark the text as
 * an author list only for AUTHOR.
 */
#include "creation/keyword_lines.h"

#include "core/records.h"
#include "editors/keyword_format.h"

namespace quillet {

std::vector<std::string> WriteKeywordLines(const std::string& keyword, const std::vector<std::string>& lines,
                                           bool useSpaceInAuthorList) {
  return FormatKeywordRecords(keyword, lines, false, keyword == "AUTHOR", false, useSpaceInAuthorList);
}

std::vector<std::string> WriteDummyKeywordLines(const std::string& keyword, const std::vector<std::string>& lines,
                                                bool useSpaceInAuthorList) {
  std::vector<std::string> records = WriteKeywordLines(keyword, lines, useSpaceInAuthorList);
  // Only an empty result is replaced, so a keyword with text keeps exactly the formatter's
  // records.
  if (records.empty()) records.push_back(PadRightTo(keyword, kTabSize, false));
  return records;
}

}  // namespace quillet
