// A keyword edited in place (the current edit) written back record by record: the records whose
// dialog line did not change keep their bytes, identification columns 67-80 included, and only the
// lines the compiler changed are written again. A changed line that fits a record of its own, and may
// stand at the start of one, becomes that one record (keeping the blanks that lined the record it
// replaces up and its identification); a change that must reflow (a line too long for a record, or
// one that cannot begin a record, such as a line that begins with the comma of an open code) is laid
// out again from the first changed line to the end of its paragraph, as FormatKeywordRecords lays
// out text.
//
// InsertKeyword uses it for option 4 when the dialog was given the keyword's text one line per record
// (KeywordText); it writes the result back through EditorLines touching only the lines that differ.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillet {

struct KeywordEdit {
  std::string keyword;
  std::vector<std::string> records;   // the keyword's records as they stand in the file
  std::vector<std::string> given;     // the dialog's text as it was given: one line per record
  std::vector<std::string> returned;  // the dialog's text at OK
  bool pointerMode = false;
};

// The records that replace edit.records; nothing when the given text does not have one line per
// record (the caller then writes the keyword as a whole).
std::optional<std::vector<std::string>> EditedKeywordRecords(const KeywordEdit& edit);

// How many of the new records are byte for byte records of the old (in order): what an edit kept.
int RecordsKept(const std::vector<std::string>& before, const std::vector<std::string>& after);

}  // namespace quillet
