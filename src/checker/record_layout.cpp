/*
 * Checks the layout of each record on its own in one pass over the lines: its width and
 * characters, the record identification in columns 67-79 and, for records the map marks as BIB,
 * the keyword. IdentificationCheck keeps state from record to record: the last ENTRY's accession
 * number, the current subentry, and whether its sequence was already reported. It must therefore
 * see the records in order.
 */
#include "checker/record_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/records.h"

namespace quillet {

namespace {

constexpr int kIdentificationFirst = 67;
constexpr int kIdentificationEnd = 80;  // one past column 79

void CheckCharacters(const std::string& line, int n, Findings& findings) {
  // Blanks past column 80 are allowed; only text there is an error, reported at column 81.
  if (static_cast<int>(line.size()) > kRecordWidth && !TrimView(std::string_view(line).substr(kRecordWidth)).empty())
    findings.Error(n, kRecordWidth + 1, "The record is longer than 80 columns.");
  // Only the first character outside printable ASCII (0x20-0x7E) within the first 80 columns is
  // reported, so a record gets at most one such warning.
  for (std::size_t i = 0; i < line.size() && i < static_cast<std::size_t>(kRecordWidth); ++i) {
    const auto c = static_cast<unsigned char>(line[i]);
    if (c < 0x20 || c > 0x7E) {
      findings.Warning(n, static_cast<int>(i) + 1, "A character outside the EXFOR character set.");
      return;
    }
  }
}

class IdentificationCheck {
 public:
  IdentificationCheck(const std::vector<TSubent>& subentries, Findings& findings)
      : subentries_(subentries), findings_(findings) {}

  void Check(int n, const std::string& line, int subentryIndex) {
    const std::string id = FieldText(line, kIdentificationFirst, kIdentificationEnd);
    const std::string key = LineKey(line);
    // The accession number is taken from every ENTRY, even one without an identification, so that
    // the ENDENTRY after it can still be checked.
    if (key == "ENTRY") entryNumber_ = FieldText(line, 12, 23);
    if (id.empty()) return;
    if (key == "ENTRY" || key == "ENDENTRY") {
      if (entryNumber_.size() != 5) return;
      const bool end = key == "ENDENTRY";
      // ENTRY expects the accession number plus "000" and sequence 00001, and ENDENTRY the
      // accession number plus "999" and 99999. These are not limited to one warning.
      Expect(n, line, entryNumber_ + (end ? "999" : "000"), end ? "99999" : "00001", false);
      return;
    }
    if (subentryIndex < 0) return;
    const TSubent& s = subentries_[static_cast<std::size_t>(subentryIndex)];
    if (s.Number.size() != 8) return;
    // Each new subentry gets its own single sequence warning.
    if (subentryIndex != lastSubentry_) {
      lastSubentry_ = subentryIndex;
      sequenceReported_ = false;
    }
    const bool last = n == s.EndSubentLine && !s.IsNoSubent;
    const int sequence = n - s.SubentLine + 1;
    char expected[16];
    std::snprintf(expected, sizeof expected, "%05d", last ? 99999 : sequence);
    Expect(n, line, s.Number, expected, true);
  }

 private:
  // Columns 67-71 (accession number), 72-74 (subentry) and 75-79 (sequence) against what they
  // should hold; older files write the numbers' leading zeros as blanks. A wrong sequence number is
  // reported once per subentry (every record after an inserted one is shifted).
  void Expect(int n, const std::string& line, const std::string& number, const std::string& sequence, bool once) {
    const std::string accession = FieldText(line, kIdentificationFirst, kIdentificationFirst + 5);
    const std::string subentry = FieldText(line, kIdentificationFirst + 5, kIdentificationFirst + 8);
    const std::string found = FieldText(line, kIdentificationFirst + 8, kIdentificationEnd);
    // The accession number must match exactly, while the subentry number is compared as a number.
    // A wrong subentry skips the sequence check for that record.
    if (accession != number.substr(0, 5) || SameNumber(subentry, number.substr(5)) == false) {
      findings_.Error(n, kIdentificationFirst,
                      "The record identification names subentry " + accession + PadLeftTo(subentry, '0', 3) +
                          ", not " + number + ".");
      return;
    }
    if (SameNumber(found, sequence) || (once && sequenceReported_)) return;
    findings_.Warning(n, kIdentificationFirst + 8,
                      "The record's sequence number is " + found + ", not " + sequence + ".");
    if (once) sequenceReported_ = true;
  }

  // Both texts are the same unsigned number (a blank text is no number).
  static bool SameNumber(const std::string& text, const std::string& expected) {
    // Accepts digits only. The comparison is numeric, so "1", "001" and "00001" are equal.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    return std::stol(text) == std::stol(expected);
  }

  const std::vector<TSubent>& subentries_;
  Findings& findings_;
  std::string entryNumber_;
  int lastSubentry_ = -1;
  bool sequenceReported_ = false;
};

}  // namespace

void CheckRecordLayout(const RecordRange& lines, const RecordMap& map, const std::vector<TSubent>& subentries,
                       const KeywordCodes& keywords, Findings& findings) {
  IdentificationCheck identification(subentries, findings);
  const int count = lines.LineCount();
  for (int n = 1; n <= count; ++n) {
    const std::string line = lines.Line(n);
    CheckCharacters(line, n, findings);
    identification.Check(n, line, map.SubentryOf(n));
    // Keywords are checked only inside BIB sections, so table headings and system identifiers are
    // never taken for keywords.
    if (map.KindOf(n) != RecordKind::Bib) continue;
    const std::string keyword = KeywordKey(line);
    if (!keyword.empty() && !keywords.Contains(keyword))
      findings.Error(n, 1, "Unknown keyword \"" + keyword + "\".");
  }
}

}  // namespace quillet
