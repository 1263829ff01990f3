// The built-in ordering of an EXFOR file, used by "Order..." when no ordering program is installed
// (and by quillet-cli order): every record of an entry gets its identification in columns 67-79
// (entry number in 67-71, subentry number in 72-74, sequence within the subentry in 75-79: 1 for
// ENTRY, SUBENT and NOSUBENT, counting on record by record, 99999 for ENDSUBENT; ENDENTRY gets
// subentry 999 and sequence 99999), and the counts of the BIB, ENDBIB, COMMON, ENDCOMMON, DATA,
// ENDDATA, ENDSUBENT and ENDENTRY records are computed from the records that follow them:
//   BIB: keywords, records up to ENDBIB;  ENDBIB, ENDCOMMON, ENDDATA, ENDSUBENT: records of the
//   section (or subentry);  COMMON: its field count as written, records up to ENDCOMMON;
//   DATA: its field count as written, data rows;  ENDENTRY: subentries (NOSUBENT included).
// Nothing else changes: columns 1-66 of every other record, and column 80, stay. The numbers are
// each padded the way the record's own identification pads it (with zeros, or with blanks as older
// records do; zeros where a record has none).
// Lines outside an entry are left as they are. A count record whose numbers are already right
// keeps its columns 12-33 as written.
//
// Saving uses the same ordering (workspace/save_ordering.h): without identifications, only the
// counts change and columns 67-80 of every record stay; records named in keepTail keep their
// columns 67-80 (text there that is no identification, which the compiler chose to keep).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

struct OrderOptions {
  // Identifications written into columns 67-79; without them columns 67-80 stay as they are.
  bool identifications = true;
  // Lines (1-based) whose columns 67-80 stay as they are, ascending.
  std::vector<int> keepTail;
};

std::vector<std::string> OrderEntryLines(const std::vector<std::string>& lines, const OrderOptions& options = {});

// Whether columns 67-79 of a record hold a record identification or nothing: blank, or five
// letters or digits (the entry) followed by digits and blanks with at least one digit (the
// subentry and the sequence).
bool HoldsIdentification(std::string_view line);
// Whether a record of an entry carries an identification (not blank) in columns 67-79.
bool CarriesIdentifications(const std::vector<std::string>& lines);
// The lines (1-based, ascending) of the records of entries whose columns 67-79 hold text that is
// no identification (a TITLE running on past column 66): the records that ordering would overwrite.
std::vector<int> RecordsWithOtherText(const std::vector<std::string>& lines);

}  // namespace quillet
