// The keyword records of the new-file wizard and the dummy-entry dialog: one keyword's text lines
// (the lines of its frame) as BIB records. Both go through the program's one keyword writer
// (FormatKeywordRecords, editors/keyword_format.h): the keyword in columns 1-10, information in
// columns 12-66, long text wrapped at blanks (AUTHOR at commas) into continuation records with
// columns 1-11 blank, every line that begins with "(" starting a record of its own, apostrophes
// kept, text before a last empty line written. Lines that begin with a pointer and "(" (a REACTION
// or STATUS typed with "Use" ticked) keep the pointer in column 11, one record per line.
//
// The two differ only for a keyword without text: the wizard writes nothing, the dummy writes the
// keyword alone, so that the compiler sees where the information belongs.
#pragma once

#include <string>
#include <vector>

namespace quillet {

// The wizard's writer: no records for no text (no lines, or only blank ones).
std::vector<std::string> WriteKeywordLines(const std::string& keyword, const std::vector<std::string>& lines,
                                           bool useSpaceInAuthorList);

// The dummy's writer: the same, but a keyword without text gives the one record of the keyword
// padded with blanks to 11 characters.
std::vector<std::string> WriteDummyKeywordLines(const std::string& keyword, const std::vector<std::string>& lines,
                                                bool useSpaceInAuthorList);

}  // namespace quillet
