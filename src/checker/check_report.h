// The ".err" report of the built-in checker, written by "Check..." when no outside TRUV is set up,
// in the layout that the error panel's filter and jumps read from TRUV (external/truv_report.h):
//
//   EXFOR check of FILE                          heading (kept)
//   Checked by the built-in EXFOR checker         dropped by the filter, as TRUV's lines 2-3
//   Dictionaries: ...                             dropped by the filter
//   Subentries: M, records: N.                    summary of the file
//   Type     Message ... Col  Subentry  Line      column heads
//   ---------------------------------------       rule
//   ERROR    message                  col 23   12345002     5     one line per diagnostic
//   ---------------------------------------       rule
//   ERRORS:   n
//   WARNINGS: m
//
// A report without diagnostics is 7 lines after the filter and gets "EVERYTHING OK!". Each
// diagnostic line ends with the subentry number and the line counted from its SUBENT record (1),
// so that a click leads to the line as for TRUV; a line outside every subentry is counted from the
// first subentry before it that the jump finds by its number, or named by subentry 0 (line 1).
// The column stands before them as "col N" (ReadReportColumn). No line is blank and none holds
// the texts the filter drops or "**".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/diagnostics.h"
#include "core/file_system.h"
#include "core/keyword_codes.h"
#include "core/structure.h"

namespace quillet {

// The report's lines for the diagnostics of a file of lineCount lines with that structure.
std::vector<std::string> CheckReportLines(const std::string& file, int lineCount, const std::vector<TSubent>& structure,
                                          const std::vector<Diagnostic>& diagnostics, bool withDictionaries);

// The column a line of the report names ("col N" before the subentry and line), 0 when none.
int ReadReportColumn(std::string_view reportLine);

// Checks the file on disk and writes its report (file + ".err") through fs. Returns "" or the
// message for the user (the file cannot be read, the report cannot be written).
std::string WriteCheckReport(const Checker& checker, const KeywordCodes& keywords, bool withDictionaries,
                             const std::string& file, FileSystem& fs);

}  // namespace quillet
