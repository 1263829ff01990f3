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

// The word at column (1-based) of line: empty when the character there is a word delimiter or the
// column is beyond the line; otherwise the run of non-delimiter characters from the column on,
// and back to (not before) lowestColumn.
std::string WordAtColumn(const std::string& line, int column, int lowestColumn = kFirstTextColumn);

// Checks the records between BIB and ENDBIB of every subentry of structure (in file order), from
// column 12 on. The caret is put at each word; a replacement replaces the word in its line. A
// "Cancel" stops the walk. Calls SpellerStart, SpellerCheck, SpellerFinish (also after a stop)
// and SpellerClose (in every case, also when an exception leaves the walk, which it rethrows),
// and puts the caret back where it was.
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
