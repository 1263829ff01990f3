// Record pieces that the writers of the new-file wizard and the dummy-entry dialog share: the
// accession number taken from the dialog's number box, the head of the entry, a COMMON section
// from the columns of a COMMON frame, and the end of a data subentry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records.h"
#include "tables/common_section.h"

namespace quillet {

// The first five characters of the typed text without blanks around it, upper-cased (the file name
// keeps the whole text).
std::string AccessionNumber(std::string_view typed);

// Appends the ENTRY record (today's date, no flag), the SUBENT record of subentry 001 and BIB.
void AppendEntryHead(std::vector<std::string>& out, const std::string& accession, const CalendarDate& today);

// Appends the COMMON section of the columns as the COMMON editor writes it (CommonSectionRecords:
// the COMMON record, the headings, units and values six to a record, ENDCOMMON). Without a column
// there is nothing to put in a section: NOCOMMON.
void AppendCommon(std::vector<std::string>& out, const std::vector<TCmnRec>& columns);

// Appends the records after ENDBIB of a data subentry: its COMMON section (or NOCOMMON when
// commonOn is off), its DATA section (dataRecords: NODATA when none are given) and ENDSUBENT.
void AppendDataSubentryEnd(std::vector<std::string>& out, bool commonOn, const std::vector<TCmnRec>& columns,
                           const std::vector<std::string>& dataRecords = {});

}  // namespace quillet
