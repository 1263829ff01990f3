/*
 * For each subentry found by the structure scan, except NOSUBENT, compares the N1 and N2 counts on
 * BIB, COMMON and DATA, and on their end records and ENDSUBENT, with the records that actually lie
 * between them. All four checks report through ExpectCount, which points at the first non-blank
 * column of the field. A section whose end record is missing, or does not come after its start, is
 * mostly left to other checks.
 */
#include "checker/section_counts.h"

#include <string>

#include "checker/record_map.h"
#include "core/records.h"

namespace quillet {

namespace {

// Start columns of the second and third 11-column fields; ExpectCount names a field N1 only when
// it starts at kN1, and N2 otherwise.
constexpr int kN1 = 12;
constexpr int kN2 = 23;

// Compares the integer field at column `first` of record n with the expected count.
void ExpectCount(const RecordRange& lines, int n, int first, int expected, const std::string& what,
                 Findings& findings) {
  const std::string line = lines.Line(n);
  const std::string text = FieldText(line, first, first + 11);
  const int found = FieldInt(line, first, first + 11);
  // A blank field is always reported, even when the expected count would match what FieldInt makes
  // of it.
  if (found == expected && !text.empty()) return;
  const std::string name = LineKey(line);
  const std::string field = first == kN1 ? "N1" : "N2";
  std::string message = name + " " + field + " ";
  message += text.empty() ? "is blank" : "is " + text;
  message += ": " + what + " " + std::to_string(expected) + ".";
  findings.Error(n, FieldTextColumn(line, first), std::move(message));
}

void CheckBib(const RecordRange& lines, const TSubent& s, Findings& findings) {
  if (s.BibLine <= 0 || s.EndBibLine == s.BibLine) return;  // NOBIB or no BIB at all
  // Without ENDBIB, the section's last record comes from SectionEndWithoutEndRecord. Example: BIB
  // on record 3 and ENDBIB on record 5 give last 4 and one record.
  const int last = s.EndBibLine > s.BibLine ? s.EndBibLine - 1 : SectionEndWithoutEndRecord(lines, s.BibLine, lines.LineCount());
  int keywords = 0;
  // Only records that start with a keyword are counted for N1; every record of the section counts
  // for N2.
  for (int n = s.BibLine + 1; n <= last; ++n)
    if (!KeywordKey(lines.Line(n)).empty()) ++keywords;
  const int records = last - s.BibLine;
  // ENDBIB follows a bibliographic record: a subentry without BIB information has NOBIB.
  if (records == 0 && s.EndBibLine > s.BibLine) {
    findings.Error(s.EndBibLine, 1, "The BIB section holds no keyword: a subentry without BIB information has NOBIB.");
    return;
  }
  ExpectCount(lines, s.BibLine, kN1, keywords, "the section has keywords:", findings);
  ExpectCount(lines, s.BibLine, kN2, records, "the section has records:", findings);
  if (s.EndBibLine > s.BibLine) ExpectCount(lines, s.EndBibLine, kN1, records, "the section has records:", findings);
}

void CheckCommon(const RecordRange& lines, const TSubent& s, Findings& findings) {
  if (!s.HasCommon || s.CommonLine <= 0) return;
  if (s.EndCommonLine <= s.CommonLine) return;  // the missing ENDCOMMON is an order fault
  // Records strictly between COMMON and ENDCOMMON. Headings, units and values each take
  // LinesPerRowFor(fields) records, so the section should hold three times that many.
  const int records = s.EndCommonLine - s.CommonLine - 1;
  const int fields = FieldInt(lines.Line(s.CommonLine), kN1, kN1 + 11);
  // A negative N1 is reported as a faulty count, with 0 given as the example value.
  if (fields < 0) {
    ExpectCount(lines, s.CommonLine, kN1, 0, "expected the number of fields, e.g.", findings);
  } else if (records != 3 * LinesPerRowFor(fields) && fields > 0) {
    findings.Error(s.CommonLine, FieldTextColumn(lines.Line(s.CommonLine), kN1),
                   "COMMON N1 is " + std::to_string(fields) + " fields, which take " +
                       std::to_string(3 * LinesPerRowFor(fields)) + " records; the section has " +
                       std::to_string(records) + ".");
  }
  // N2 of COMMON and N1 of ENDCOMMON are compared with the record count whatever the result of the
  // N1 test.
  ExpectCount(lines, s.CommonLine, kN2, records, "the section has records:", findings);
  ExpectCount(lines, s.EndCommonLine, kN1, records, "the section has records:", findings);
}

void CheckData(const RecordRange& lines, const TSubent& s, Findings& findings) {
  if (!s.HasData || s.DataLine <= 0 || s.EndDataLine <= s.DataLine) return;
  const int records = s.EndDataLine - s.DataLine - 1;
  // A layout of 0 records per row is taken as 1, so the modulo and the division below never divide
  // by zero.
  const int perRow = s.LinesPerRow > 0 ? s.LinesPerRow : 1;
  // Removes the heading and unit records. Example: with 2 records per row, 10 records leave 6,
  // which is 3 rows; 9 records leave 5, and 5 % 2 = 1 reports an incomplete last row.
  const int rowRecords = records - 2 * perRow;
  if (rowRecords < 0) {
    findings.Error(s.DataLine, 1, "The DATA section lacks its headings or units.");
  } else if (rowRecords % perRow != 0) {
    findings.Error(s.EndDataLine - 1, 1,
                   "The last data row is incomplete: each row of " + std::to_string(s.DataFields) + " fields takes " +
                       std::to_string(perRow) + " records.");
  } else {
    // N2 is compared with the row count only when the rows are whole.
    ExpectCount(lines, s.DataLine, kN2, rowRecords / perRow, "the table has rows:", findings);
  }
  ExpectCount(lines, s.EndDataLine, kN1, records, "the section has records:", findings);
}

void CheckSubentry(const RecordRange& lines, const TSubent& s, Findings& findings) {
  if (s.IsNoSubent || s.EndSubentLine <= s.SubentLine) return;
  // ENDSUBENT N1 counts the records strictly between SUBENT and ENDSUBENT; for SUBENT on record 2
  // and ENDSUBENT on record 8 that is 5.
  ExpectCount(lines, s.EndSubentLine, kN1, s.EndSubentLine - s.SubentLine - 1, "the subentry has records:",
              findings);
}

}  // namespace

void CheckSectionCounts(const RecordRange& lines, const std::vector<TSubent>& subentries, Findings& findings) {
  for (const TSubent& s : subentries) {
    if (s.IsNoSubent) continue;
    CheckBib(lines, s, findings);
    CheckCommon(lines, s, findings);
    CheckData(lines, s, findings);
    CheckSubentry(lines, s, findings);
  }
}

}  // namespace quillet
