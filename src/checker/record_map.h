// What each record of a checked range is, read off the structure scan: a system identifier
// record, a record inside a BIB section or inside a COMMON or DATA table, or a record that belongs
// to none of them; and the subentry it lies in. The checks of order, layout and tables share it,
// so that a heading "DATA" in a table is never taken for a DATA record.
#pragma once

#include <vector>

#include "core/editor_lines.h"
#include "core/structure.h"

namespace quillet {

enum class RecordKind : unsigned char { Other, Bib, CommonTable, DataTable };

struct RecordMap {
  std::vector<RecordKind> kind;  // index 1..LineCount()
  std::vector<int> subentry;     // index into the scan's subentries, -1 outside every subentry

  RecordKind KindOf(int record) const { return kind[static_cast<std::size_t>(record)]; }
  int SubentryOf(int record) const { return subentry[static_cast<std::size_t>(record)]; }
};

// The last record of a section that has no end record: the record before the first system
// identifier record after `start` that may not stand inside it (limit: the last record to look at).
int SectionEndWithoutEndRecord(const EditorLines& lines, int start, int limit);

// The last record of a subentry: its ENDSUBENT, or without one the record before the next
// subentry, entry or end of entry.
int SubentryLastRecord(const EditorLines& lines, const TSubent& subent);
// The last record inside the COMMON and DATA tables of a subentry (the record before the end
// record, or where the table must end without one); subentryLast from SubentryLastRecord.
int CommonLastRecord(const EditorLines& lines, const TSubent& subent, int subentryLast);
int DataLastRecord(const EditorLines& lines, const TSubent& subent, int subentryLast);

RecordMap MapRecords(const EditorLines& lines, const std::vector<TSubent>& subentries);

}  // namespace quillet
