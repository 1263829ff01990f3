/*
 * Orders EXFOR entries in place of an outside program. Orderer copies every input line to out_, so
 * lines outside an entry stay, and then rewrites each entry from its ENTRY record. Count fields
 * are computed by forward scans from the count record (SectionRecords, BibKeywords, DataRows) and
 * written through WithCounts. Identifications are built from the entry field, a subentry number
 * and a running sequence. HoldsIdentification, CarriesIdentifications and RecordsWithOtherText
 * inspect columns 67-79 so a caller can choose OrderOptions, such as keepTail, before ordering.
 */
#include "external/record_order.h"

#include <algorithm>
#include <cstddef>

#include "core/records.h"
#include "core/structure.h"

namespace quillet {

namespace {

// Columns 1-66 are the information part; the identification starts at index 66 (column 67).
constexpr std::size_t kInformation = 66;

std::string KeyOf(const std::string& line) { return KeywordKey(line); }

// Compares the whole key, not a prefix, so "ENDENTRY" never matches "ENTRY".
bool Starts(const std::string& key, const char* word) { return key == word; }

bool IsSubentStart(const std::string& line) { return IsSubentStartKey(LineKey(line)); }

// Whether columns from..to-1 (1-based) hold exactly the number, right-justified (not blank).
bool HoldsCount(const std::string& line, int from, int to, long value) {
  // For columns 12-22 the line must reach column 22 and have a non-blank there; "42"
  // left-justified in the field fails, right-justified passes. At most nine digits are accepted,
  // so stol stays in range.
  if (line.size() < static_cast<std::size_t>(to - 1) || line[static_cast<std::size_t>(to - 2)] == ' ') return false;
  const std::string text = FieldText(line, from, to);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 9) return false;
  return std::stol(text) == value;
}

// The number in columns 12-22 right-justified, then 23-33, over the record's own columns 34-66; a
// record that already holds both numbers keeps its columns 1-66 as written.
std::string WithCounts(const std::string& line, long n1, long n2) {
  // Leading zeros still match: "00000000042" holds 42, and the record keeps those columns as
  // written.
  if (HoldsCount(line, 12, 23, n1) && HoldsCount(line, 23, 34, n2))
    return line.substr(0, std::min<std::size_t>(line.size(), kInformation));
  // Columns 1-11 are padded to 11, followed by two 11-wide right-justified numbers, then columns
  // 34-66 taken from the record (index 33, 33 characters).
  const std::string head = PadRightTo(line.substr(0, std::min<std::size_t>(line.size(), 11)), 11, true);
  const std::string tail = line.size() > 33 ? line.substr(33, kInformation - 33) : std::string();
  return head + PadLeftTo(std::to_string(n1), ' ', 11) + PadLeftTo(std::to_string(n2), ' ', 11) + tail;
}

std::string Number(long value, int width, bool zeros) {
  std::string text = std::to_string(value);
  // Only the last width digits are kept and then padded: 12345 at width 3 gives "345", and 7 at
  // width 3 with zeros gives "007".
  if (static_cast<int>(text.size()) > width) text = text.substr(text.size() - static_cast<std::size_t>(width));
  return PadLeftTo(text, zeros ? '0' : ' ', width);
}

class Orderer {
 public:
  Orderer(const std::vector<std::string>& lines, const OrderOptions& options) : in_(lines), options_(options) {}

  // OrderEntry returns at the next ENTRY, and this loop then reaches that ENTRY and orders it;
  // records between ENDENTRY and the next ENTRY are left untouched.
  std::vector<std::string> Run() {
    out_ = in_;
    for (std::size_t i = 0; i < in_.size(); ++i) {
      const std::string key = KeyOf(in_[i]);
      if (Starts(key, "ENTRY")) {
        OrderEntry(i);
      }
    }
    return out_;
  }

 private:
  // From the ENTRY record at `first` to its ENDENTRY (or the next ENTRY, or the end). Section
  // words are read only where a section may start or end, so that a heading "DATA" in a table is
  // no DATA record.
  void OrderEntry(std::size_t first) {
    // Kept as text from columns 12-22 and later padded to five columns and cut to five for columns
    // 67-71.
    const std::string entry = FieldText(in_[first], 12, 23);
    enum class Section { None, Bib, Common, Data } section = Section::None;
    long subent = 0;
    long sequence = 0;
    long subentries = 0;
    std::size_t subentStart = first;
    std::size_t sectionStart = first;
    for (std::size_t i = first; i < in_.size(); ++i) {
      const std::string& line = in_[i];
      const std::string key = KeyOf(line);
      if (i > first && Starts(key, "ENTRY")) return;
      std::string information = line.substr(0, std::min(line.size(), kInformation));
      // Counts the records strictly between from and i: with SUBENT at index 10 and ENDSUBENT at
      // 25, it gives 14.
      const auto records = [&](std::size_t from) { return static_cast<long>(i - from - 1); };
      if (i == first) {
        subent = 0;
        sequence = 1;
      } else if (section == Section::None && IsSubentStart(line)) {
        const std::string number = FieldText(line, 12, 23);
        // "12345002" gives 2 from its characters 6-8. A field shorter than 8 characters numbers
        // the subentry one past the previous one.
        subent = number.size() >= 8 ? std::atol(number.substr(5, 3).c_str()) : subent + 1;
        sequence = 1;
        ++subentries;
        subentStart = i;
      } else if (section == Section::None && Starts(key, "ENDSUBENT")) {
        sequence = 99999;
        information = WithCounts(line, records(subentStart), 0);
      } else if (section == Section::None && Starts(key, "ENDENTRY")) {
        subent = 999;
        sequence = 99999;
        information = WithCounts(line, subentries, 0);
      } else {
        // Every record other than ENTRY, a subentry start, ENDSUBENT or ENDENTRY advances the
        // sequence, whether or not it is a section or count record.
        ++sequence;
        if (section == Section::None && Starts(key, "BIB")) {
          information = WithCounts(line, BibKeywords(i), SectionRecords(i, "ENDBIB"));
          section = Section::Bib;
          sectionStart = i;
        } else if (section == Section::None && Starts(key, "COMMON")) {
          information = WithCounts(line, FieldInt(line, 12, 23), SectionRecords(i, "ENDCOMMON"));
          section = Section::Common;
          sectionStart = i;
        } else if (section == Section::None && Starts(key, "DATA")) {
          information = WithCounts(line, FieldInt(line, 12, 23), DataRows(i));
          section = Section::Data;
          sectionStart = i;
        } else if ((section == Section::Bib && Starts(key, "ENDBIB")) ||
                   (section == Section::Common && Starts(key, "ENDCOMMON")) ||
                   (section == Section::Data && Starts(key, "ENDDATA"))) {
          // Only the end word of the open section closes it, so an ENDCOMMON inside BIB changes no
          // counts and leaves the section open.
          information = WithCounts(line, records(sectionStart), 0);
          section = Section::None;
        }
      }
      // In this branch only columns 1-66 can change. Columns 67-80 are reattached unchanged, or
      // trailing blanks are trimmed when the line had none past column 66.
      if (!options_.identifications || Kept(i)) {
        // Columns 67-80 stay; a record that changed in its counts keeps its columns past 66.
        if (information == line.substr(0, std::min(line.size(), kInformation)))
          out_[i] = line;
        else if (line.size() > kInformation)
          out_[i] = PadRightTo(information, kInformation, true) + line.substr(kInformation);
        else
          out_[i] = information.substr(0, information.find_last_not_of(' ') + 1);
        if (section == Section::None && Starts(key, "ENDENTRY")) return;
        continue;
      }
      // Each record keeps the padding of its own identification (older records pad with blanks).
      const bool subentZeros = !(line.size() >= 79 && line[71] == ' ');
      const bool sequenceZeros = !(line.size() >= 79 && line[74] == ' ');
      const char column80 = line.size() >= 80 ? line[79] : ' ';
      // 66 + 5 + 3 + 5 + 1 makes every rewritten record exactly 80 columns.
      out_[i] = PadRightTo(information, kInformation, true) + PadLeftTo(entry, ' ', 5).substr(0, 5) +
                Number(subent, 3, subentZeros) + Number(sequence, 5, sequenceZeros) + column80;
      if (section == Section::None && Starts(key, "ENDENTRY")) return;
    }
  }

  bool Kept(std::size_t i) const {
    // binary_search needs keepTail sorted ascending; the 0-based index is turned into a 1-based
    // line number.
    return std::binary_search(options_.keepTail.begin(), options_.keepTail.end(), static_cast<int>(i + 1));
  }

  // Records between the record at i and the first record of the end key after it (not counted).
  long SectionRecords(std::size_t i, const char* end) const {
    long count = 0;
    for (std::size_t j = i + 1; j < in_.size(); ++j) {
      const std::string key = KeyOf(in_[j]);
      if (key == end) return count;
      // Stops at a subentry or entry boundary, so a missing end record never lets the count run
      // into the next subentry.
      if (Starts(key, "ENDSUBENT") || IsSubentStart(in_[j]) || Starts(key, "ENDENTRY")) return count;
      ++count;
    }
    return count;
  }

  long BibKeywords(std::size_t i) const {
    long count = 0;
    for (std::size_t j = i + 1; j < in_.size(); ++j) {
      const std::string key = KeyOf(in_[j]);
      if (Starts(key, "ENDBIB") || Starts(key, "ENDSUBENT") || IsSubentStart(in_[j])) return count;
      // Only records whose keyword columns give a key count, so continuation records of a keyword
      // add nothing.
      if (!key.empty()) ++count;
    }
    return count;
  }

  long DataRows(std::size_t i) const {
    const int fields = FieldInt(in_[i], 12, 23);
    const long perRow = LinesPerRowFor(fields);
    const long records = SectionRecords(i, "ENDDATA");
    // Takes two rows' worth of records for the heading and units lines: with perRow 1 and 12
    // records, (12 - 2) / 1 = 10; with perRow 2 and 14 records, (14 - 4) / 2 = 5.
    const long values = records - 2 * perRow;
    return values > 0 ? values / perRow : 0;
  }

  // in_ and options_ are references, so an Orderer must not outlive the vectors passed to it;
  // OrderEntryLines uses it only as a temporary.
  const std::vector<std::string>& in_;
  const OrderOptions& options_;
  std::vector<std::string> out_;
};

bool IsAlphanumeric(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Calls visit(index) for every record of an entry (from its ENTRY record to its ENDENTRY).
template <typename Visit>
void ForEachEntryRecord(const std::vector<std::string>& lines, Visit visit) {
  // ENTRY and ENDENTRY are both visited; lines before the first ENTRY and between entries are not.
  bool inEntry = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string key = KeyOf(lines[i]);
    if (Starts(key, "ENTRY")) inEntry = true;
    if (inEntry) visit(i);
    if (Starts(key, "ENDENTRY")) inEntry = false;
  }
}

std::string_view IdentificationColumns(std::string_view line) {
  // Columns 67-79 only (13 characters); column 80 is never inspected, and substr clamps on a
  // shorter line.
  return line.size() > kInformation ? line.substr(kInformation, 13) : std::string_view();
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::vector<std::string> OrderEntryLines(const std::vector<std::string>& lines, const OrderOptions& options) {
  return Orderer(lines, options).Run();
}

// "12345002 00003" passes: five alphanumerics, then digits and blanks. Text with a blank among the
// first five columns fails, and a non-blank tail shorter than six characters fails.
bool HoldsIdentification(std::string_view line) {
  const std::string_view columns = IdentificationColumns(line);
  if (Blank(columns)) return true;
  if (columns.size() < 6) return false;
  for (std::size_t i = 0; i < 5; ++i)
    if (!IsAlphanumeric(columns[i])) return false;
  bool digit = false;
  for (char c : columns.substr(5)) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c != ' ') return false;
  }
  return digit;
}

bool CarriesIdentifications(const std::vector<std::string>& lines) {
  bool carries = false;
  ForEachEntryRecord(lines, [&](std::size_t i) {
    // Blank columns are excluded first, because HoldsIdentification accepts blank.
    if (!Blank(IdentificationColumns(lines[i])) && HoldsIdentification(lines[i])) carries = true;
  });
  return carries;
}

std::vector<int> RecordsWithOtherText(const std::vector<std::string>& lines) {
  std::vector<int> found;
  ForEachEntryRecord(lines, [&](std::size_t i) {
    // Line numbers are 1-based and ascending, the form keepTail requires.
    if (!HoldsIdentification(lines[i])) found.push_back(static_cast<int>(i + 1));
  });
  return found;
}

}  // namespace quillet
