// What saving does to the counts and identifications of a page ("Keep record counts and
// identifications up to date when saving" in Editor Options), and what "Order..." asks before it
// writes identifications over text.
//
// Saving recomputes the N1/N2 of BIB, ENDBIB, COMMON, ENDCOMMON, DATA, ENDDATA, ENDSUBENT and
// ENDENTRY by the rules of the built-in ordering (external/record_order.h). A file whose records
// carry identifications (columns 67-79) gets them renumbered the same way; a file without them
// stays without them; a new file of the creation dialogs gets them. Text in columns 67-80 that is
// no identification (a TITLE running on to column 76) is never overwritten unasked: the records
// that hold it are named in a question (Yes: write identifications over it; No: keep it; Cancel:
// stop), and the records the compiler keeps keep their columns 67-80 byte for byte.
#pragma once

#include <string>
#include <vector>

#include "core/editor_lines.h"

namespace quillet {

// The records whose text in columns 67-80 identifications would overwrite: none when the file
// carries no identifications and is not to get them.
std::vector<int> RecordsToAskAbout(const std::vector<std::string>& lines, bool withIdentifications);

// "Columns 67-80 of records 12, 40 hold text that is not a record identification. Write
// identifications over it? (No keeps the text of these records.)"; at most ten lines are named,
// then "and N more".
std::string OtherTextQuestion(const std::vector<int>& records);

// The lines with counts recomputed, and identifications renumbered when the file carries them or
// withIdentifications is set; the records of keep (1-based, ascending) keep columns 67-80.
std::vector<std::string> CountsAndIdentifications(const std::vector<std::string>& lines, bool withIdentifications,
                                                  const std::vector<int>& keep);

// Replaces the lines of the page that differ from the ordered lines (of the same count), one by
// one, and nothing else; returns how many were replaced.
int ReplaceChangedLines(EditorLines& page, const std::vector<std::string>& ordered);

// A new file of the creation dialogs as it is opened: its end records completed, then its counts
// and identifications written; records with other text in columns 67-80 keep it.
std::vector<std::string> NewFileLines(const std::vector<std::string>& written);

}  // namespace quillet
