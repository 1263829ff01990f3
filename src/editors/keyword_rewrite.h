// Every BIB keyword of a file read into the text its dialog shows (KeywordText) and written back
// (FormatKeywordRecords) as the current edit writes it: what `quillet-cli rewrite-keywords` prints and
// what the round-trip tests over the real entries judge.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/keyword_lookup.h"

namespace quillet {

struct RewrittenKeyword {
  std::string keyword;
  LineRange range;                    // the keyword's records in the file
  std::vector<std::string> text;      // the dialog's text (KeywordText; AUTHOR as its editor shows it)
  bool pointers = false;              // KeywordText found a pointer
  std::vector<std::string> written;   // the records written back (no identification columns); a
                                      // keyword without text keeps its records as they are
};

// The keywords of the BIB sections: every record of a BIB section whose columns 1-10 hold a word
// begins one, which runs to the next such record or to the end of the section. Each is read and
// written back with the editor's options (author mode for AUTHOR, the setting "Use space in author
// list" as given).
std::vector<RewrittenKeyword> RewriteKeywords(const EditorLines& page, bool useSpaceInAuthorList);

// The page's lines with every keyword's records replaced by the records written back.
std::vector<std::string> RewrittenLines(const EditorLines& page, const std::vector<RewrittenKeyword>& keywords);

}  // namespace quillet
