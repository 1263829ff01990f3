// The parts of an EXFOR record as the page colours them: the keyword field, pointers, coded
// information, free text, system identifiers with their N1 and N2, the headings, units and values
// of COMMON and DATA tables, the record identification in columns 67-80, and text that stands
// where nothing belongs (past column 66 without being an identification, past column 80).
//
// A record's meaning depends on the records before it (a line of a DATA table is a heading, a unit
// or a value by its place after the DATA record), so ClassifyRecord reads one line with the state
// the line before left and gives the state after it. The page's highlighter keeps that state per
// line and classifies only the lines an edit touched; RecordState 0 is the start of a file.
#pragma once

#include <string_view>
#include <vector>

namespace quillet {

enum class SpanKind {
  Keyword,         // columns 1-10 of a BIB record
  Pointer,         // column 11 of a BIB record or of a heading field
  Code,            // a parenthesised code from column 12, up to its closing parenthesis
  FreeText,        // free text of a BIB record, and columns 34-66 of a system record
  SystemWord,      // ENTRY, SUBENT, BIB, ... ENDENTRY in columns 1-11
  SystemNumber,    // N1 (columns 12-22) and N2 (23-33) of a system record
  Heading,         // a heading of a COMMON or DATA table
  Unit,            // a unit of a COMMON or DATA table
  Value,           // a value of a COMMON or DATA table
  Identification,  // columns 67-80 when they hold a record identification
  Misplaced,       // text past column 66 that is no identification, and anything past column 80
};

struct RecordSpan {
  int start = 0;   // 0-based byte of the line (column - 1)
  int length = 0;
  SpanKind kind = SpanKind::FreeText;
  int field = 0;   // the table field (1-6) of a heading, unit or value; 0 otherwise
  bool operator==(const RecordSpan&) const = default;
};

// The state between two records, packed into an int (the highlighter stores it per line).
using RecordState = int;
inline constexpr RecordState kStartOfFile = 0;

// The spans of one line (tabs expanded, Windows-1251 bytes), ordered and not overlapping; blanks
// outside a span belong to none. spans is cleared first and can be reused from line to line.
// Returns the state after the line.
RecordState ClassifyRecord(std::string_view line, RecordState before, std::vector<RecordSpan>& spans);

// Whether the key (columns 1-11, trimmed) is a system identifier of Dictionary 1 (ENTRY, SUBENT,
// NOSUBENT, BIB, COMMON, DATA, their END forms, NOCOMMON, NODATA, TRANS, REQUEST, ...).
bool IsSystemWord(std::string_view key);

}  // namespace quillet
