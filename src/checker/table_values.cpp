/*
 * Walks each COMMON and DATA table record by record, classes each record as heading, unit or value
 * by its position in the table, and checks the six fields of that record. The N1 of the section,
 * read from columns 12..22, sets how many fields each record holds. A section with an N1 outside
 * 1..kMaxTableColumns is reported instead of walked, and so is a DATA section whose scan stopped.
 * CommonLastRecord and DataLastRecord, bounded by SubentryLastRecord, give the last record of each
 * table.
 */
#include "checker/table_values.h"

#include <algorithm>
#include <string>

#include "core/exfor_number.h"
#include "checker/record_map.h"
#include "core/records.h"

namespace quillet {

namespace {

enum class TableRow { Heading, Unit, Value };

// Field k starts kTabSize columns after field k - 1, with field 1 at column 1.
int FieldStart(int field) { return (field - 1) * kTabSize + 1; }

// Fields 1..6 of one record of a table whose rows take `perRow` records: those the record holds
// by N1, the text past them being a fault.
void CheckRecord(const RecordRange& lines, int n, int fieldsOnRecord, TableRow row, const char* section,
                 Findings& findings) {
  const std::string line = lines.Line(n);
  for (int k = 1; k <= 6; ++k) {
    const int first = FieldStart(k);
    const std::string text = TableField(line, k);
    const int column = FieldTextColumn(line, first);
    // Fields beyond those this record holds must be blank; any text there is an error.
    if (k > fieldsOnRecord) {
      if (!text.empty())
        findings.Error(n, column, std::string(section) + " has " + "text past its declared fields.");
      continue;
    }
    if (row == TableRow::Heading && text.empty()) {
      findings.Error(n, column, std::string("A heading of ") + section + " is missing.");
    } else if (row == TableRow::Unit && text.empty()) {
      findings.Error(n, column, std::string("A unit of ") + section + " is missing.");
    } else if (row == TableRow::Value && !text.empty() && !IsExforNumber(text)) {
      findings.Error(n, column, "\"" + text + "\" is not a number.");
    }
  }
}

// The records first..last of a table of `fields` fields: headings, units, then value rows.
void CheckTable(const RecordRange& lines, int fields, int first, int last, const char* section, Findings& findings) {
  const int perRow = LinesPerRowFor(fields);
  for (int n = first; n <= last; ++n) {
    const int index = n - first;
    // The position inside a row decides which six fields the record holds. Example: with 8 fields,
    // the second record of a row (recordOfRow 1) holds min(6, 8 - 6) = 2 fields.
    const int recordOfRow = index % perRow;
    const int onRecord = std::min(6, fields - 6 * recordOfRow);
    // The first perRow records are headings and the next perRow are units; every record after them
    // holds values.
    const TableRow row = index < perRow ? TableRow::Heading : index < 2 * perRow ? TableRow::Unit : TableRow::Value;
    CheckRecord(lines, n, onRecord, row, section, findings);
  }
}

}  // namespace

void CheckTableValues(const RecordRange& lines, const std::vector<TSubent>& subentries, Findings& findings) {
  for (const TSubent& s : subentries) {
    if (s.IsNoSubent) continue;
    const int subentryLast = SubentryLastRecord(lines, s);
    if (s.HasCommon && s.CommonLine > 0) {
      // Columns 12..23 are the N1 field, the same field that section_counts reads through kN1.
      const int fields = FieldInt(lines.Line(s.CommonLine), 12, 23);
      if (fields < 1 || fields > kMaxTableColumns)
        findings.Error(s.CommonLine, FieldTextColumn(lines.Line(s.CommonLine), 12),
                       "COMMON N1 must give 1 to 18 fields.");
      else
        CheckTable(lines, fields, s.CommonLine + 1, CommonLastRecord(lines, s, subentryLast), "COMMON", findings);
    }
    // When the scan stopped and the subentry has no readable DATA section, the fault is placed on
    // the SUBENT record.
    if (s.ScanStopped && (!s.HasData || s.DataLine <= 0)) {
      findings.Error(s.SubentLine, 1, "The subentry holds a table that cannot be read (more than 18 fields).");
    }
    if (s.HasData && s.DataLine > 0) {
      const int fields = FieldInt(lines.Line(s.DataLine), 12, 23);
      // A stopped scan also stops the walk through DATA, because the table's layout cannot be
      // relied on.
      if (fields < 1 || fields > kMaxTableColumns || s.ScanStopped)
        findings.Error(s.DataLine, FieldTextColumn(lines.Line(s.DataLine), 12), "DATA N1 must give 1 to 18 fields.");
      else
        CheckTable(lines, fields, s.DataLine + 1, DataLastRecord(lines, s, subentryLast), "DATA", findings);
    }
  }
}

}  // namespace quillet
