// The two walks that hand words to the speller: the "Spell Check" command over the information
// text of every BIB section of a page, and "Spell Checking" of the free-text frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "core/structure.h"

namespace quillet {

class Speller;

// The first column of the information text (after the keyword and pointer columns).
inline constexpr int kFirstTextColumn = 12;

// A record after one of its words was replaced: the information part (columns 11-66) rewritten
// with columns 1-10 and the identification (columns 67-80) where they were; text that no longer
// fits goes to continuation records (columns 1-11 blank, the text from column 12, or from column
// 13 when it would start with "(", which reads as a code there). resumeRecord (0 the record
// itself, 1 the first continuation, ...) and resumeColumn tell where the text after the
// replacement now stands.
struct ReplacedRecord {
  std::string record;
  std::vector<std::string> continuations;
  int resumeRecord = 0;
  int resumeColumn = 0;
};
// Replaces length characters from column (12 or later, within the information part) by
// replacement.
ReplacedRecord ReplaceWordInRecord(const std::string& record, int column, int length, const std::string& replacement);

// The word at column (1-based) of line: empty when the character there is a word delimiter or the
// column is beyond the line; otherwise the run of non-delimiter characters from the column on,
// and back to (not before) lowestColumn.
std::string WordAtColumn(const std::string& line, int column, int lowestColumn = kFirstTextColumn);

// Checks the records between BIB and ENDBIB of every subentry of structure (in file order), in
// columns 12-66 (never the record identification). The caret is put at each word; a replacement
// rewrites the record with ReplaceWordInRecord, inserting its continuation records after it, and
// the walk goes on after the replacement. A "Cancel" stops the walk. Calls SpellerStart, SpellerCheck, SpellerFinish (also after a stop)
// and SpellerClose (in every case, also when an exception leaves the walk, which it rethrows),
// and puts the caret back where it was (lower by the continuation records inserted above it).
void SpellCheckBibSections(EditorLines& lines, const std::vector<TSubent>& structure, Speller& speller);

// The free-text frame's walk over its lines (numbered from 0): a word runs up to the next blank
// (or the end of its line). Before each word, select(line, start, length) is called (when set);
// on a replacement, replace(line, start, length, text) is called (when set) and the line of lines
// is changed too; the walk goes on after the replacement. 0 and -2 keep the word; -1 stops.
// Calls the speller in the same order as the BIB walk. Returns whether any word was replaced.
struct FreeTextWalkHooks {
  std::function<void(int line, int start, int length)> select;
  std::function<void(int line, int start, int length, const std::string& text)> replace;
};
bool SpellCheckFreeText(std::vector<std::string>& lines, Speller& speller, const FreeTextWalkHooks& hooks = {});

}  // namespace quillet
