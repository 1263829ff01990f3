/*
 * Classifies every record of a file by the section it lies in and the subentry that holds it,
 * using the line numbers the structure scan found. Where an end record is missing, a section or
 * subentry is closed at the record before the next identifier that cannot stand inside it. Other
 * checks share the helpers that do this.
 */
#include "checker/record_map.h"

#include <algorithm>
#include <string>

#include "core/records.h"

namespace quillet {

namespace {

// The records that end a subentry or a section whatever the state of the scan.
bool EndsSection(const std::string& key) {
  return key == "ENDBIB" || key == "COMMON" || key == "NOCOMMON" || key == "ENDCOMMON" || key == "DATA" ||
         key == "NODATA" || key == "ENDDATA" || key == "ENDSUBENT" || key == "ENTRY" || key == "ENDENTRY" ||
         key == "ENDTRANS" || IsSubentStartKey(key);
}

void Mark(RecordMap& map, int first, int last, RecordKind kind) {
  // The bounds are clamped to 1 and to the map's size, so a section running past the last line
  // marks only the lines that exist.
  for (int n = std::max(first, 1); n <= last && n < static_cast<int>(map.kind.size()); ++n)
    map.kind[static_cast<std::size_t>(n)] = kind;
}

}  // namespace

int SectionEndWithoutEndRecord(const EditorLines& lines, int start, int limit) {
  for (int n = start + 1; n <= limit; ++n) {
    // The stop set includes COMMON, DATA and the other section identifiers, so a BIB or COMMON
    // section without its end record stops where the next section starts.
    if (EndsSection(LineKey(lines.Line(n)))) return n - 1;
  }
  return limit;
}

int SubentryLastRecord(const EditorLines& lines, const TSubent& s) {
  // An ENDSUBENT line before the SUBENT line is taken as no ENDSUBENT.
  if (s.EndSubentLine >= s.SubentLine) return s.EndSubentLine;
  const int count = lines.LineCount();
  for (int n = s.SubentLine + 1; n <= count; ++n) {
    const std::string key = LineKey(lines.Line(n));
    if (key == "ENTRY" || key == "ENDENTRY" || key == "ENDTRANS" || IsSubentStartKey(key)) return n - 1;
  }
  return count;
}

int CommonLastRecord(const EditorLines& lines, const TSubent& s, int subentryLast) {
  return s.EndCommonLine > s.CommonLine ? s.EndCommonLine - 1
                                        : SectionEndWithoutEndRecord(lines, s.CommonLine, subentryLast);
}

int DataLastRecord(const EditorLines& lines, const TSubent& s, int subentryLast) {
  if (s.EndDataLine > s.DataLine) return s.EndDataLine - 1;
  // Without ENDDATA the table runs to the next record that can only be a system identifier.
  for (int n = s.DataLine + 1; n <= subentryLast; ++n) {
    const std::string key = LineKey(lines.Line(n));
    if (key == "ENDSUBENT" || key == "ENTRY" || key == "ENDENTRY" || IsSubentStartKey(key)) return n - 1;
  }
  return subentryLast;
}

RecordMap MapRecords(const EditorLines& lines, const std::vector<TSubent>& subentries) {
  const int count = lines.LineCount();
  RecordMap map;
  // Index 0 is unused, so records are indexed by their 1-based number. Every record starts as
  // Other, outside every subentry.
  map.kind.assign(static_cast<std::size_t>(count) + 1, RecordKind::Other);
  map.subentry.assign(static_cast<std::size_t>(count) + 1, -1);
  for (std::size_t i = 0; i < subentries.size(); ++i) {
    const TSubent& s = subentries[i];
    const int last = SubentryLastRecord(lines, s);
    for (int n = s.SubentLine; n <= last; ++n) map.subentry[static_cast<std::size_t>(n)] = static_cast<int>(i);
    // A NOSUBENT gets its subentry index but no sections.
    if (s.IsNoSubent) continue;
    if (s.BibLine > 0 && s.EndBibLine != s.BibLine) {
      const int end = s.EndBibLine > s.BibLine ? s.EndBibLine - 1 : SectionEndWithoutEndRecord(lines, s.BibLine, last);
      Mark(map, s.BibLine + 1, end, RecordKind::Bib);
    }
    // Tables start after their COMMON or DATA record. Everything up to the computed end, headings
    // included, is marked as a table record.
    if (s.HasCommon && s.CommonLine > 0) Mark(map, s.CommonLine + 1, CommonLastRecord(lines, s, last), RecordKind::CommonTable);
    if (s.HasData && s.DataLine > 0) Mark(map, s.DataLine + 1, DataLastRecord(lines, s, last), RecordKind::DataTable);
  }
  return map;
}

}  // namespace quillet
