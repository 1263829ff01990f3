// The writer of "New EXFOR file": a new entry as an empty skeleton from the dialog's choices. The
// dialog (TExfNewDlg) collects an EntryPattern; WriteEntry gives the file's records, which the
// main window writes into the new file (CreateFromDialog) and opens in a new page.
//
// The records: ENTRY (the accession number and today's date), subentry 001 with the ticked
// keywords, HISTORY and its COMMON choice, one data subentry per further subentry with its own
// pattern, and ENDENTRY. The accession number is the first five characters of the typed text,
// upper-cased; the lines carry no identification columns.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "creation/new_subentry.h"

namespace quillet {

// Patterns the dialog keeps: one per data subentry, subentries 2 to 31.
inline constexpr int kMaxSubentryPatterns = 30;
// "Number of Subentries :" counts subentry 001 too.
inline constexpr int kMinSubentryCount = 2;
inline constexpr int kMaxSubentryCount = 21;

struct EntryPattern {
  std::string EntryText;  // the text typed into "ENTRY :"
  FirstSubentryPattern First;
  // The data subentries 2, 3, ... in order.
  std::vector<DataSubentryPattern> DataSubentries;
};

std::vector<std::string> WriteEntry(const EntryPattern& pattern, const CalendarDate& today = Today());

}  // namespace quillet
