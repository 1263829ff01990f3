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
// Lines outside an entry are left as they are.
#pragma once

#include <string>
#include <vector>

namespace quillet {

std::vector<std::string> OrderEntryLines(const std::vector<std::string>& lines);

}  // namespace quillet
