// The XML report of the transmission checker as rows of the error panel's grid.
//
// The report is read with expat, which never loads an external entity or an external DTD; a report
// that declares entities of its own is refused as a whole (no entity, internal or external, is
// ever expanded), so that a report cannot make the editor read another file of the machine or
// blow up in memory. Each "warning" or "exception" child of the document element is one row: its
// kind, the subentry (accession_number + subaccession_number right-justified to 3 with "0") of its
// "exforrefs" child, "msg1", "msg2" (empty for "null") and the "line" of its "position" child.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct CheckerRow {
  std::string kind;     // "WARNING" or "EXCEPTION"
  std::string subent;   // "SUBENTRY " column
  std::string message;  // "Error Message"
  std::string details;  // "Details"
  std::string line;     // "Line"
};

struct CheckerReport {
  // False when the text is not well-formed XML, or declares entities: the panel shows
  // "Error in XML-file".
  bool readable = false;
  std::vector<CheckerRow> rows;
  int errors = 0;
  int warnings = 0;
};

// Whether the panel may say "It's OK!": a report that was read and holds neither a warning nor an
// exception. An unreadable report is never OK.
bool CheckerReportOk(const CheckerReport& report);

// What the panel's counts show: the number, or "-" for a report that could not be read.
std::string CheckerCountText(const CheckerReport& report, int count);

// Reads the report text (UTF-8 or any encoding expat knows); the strings of the rows are
// Windows-1251 bytes.
CheckerReport ReadCheckerReport(std::string_view xml);

}  // namespace quillet
