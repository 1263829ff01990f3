// The counts of the system identifier records against what they enclose: N1 and N2 of BIB
// (keywords, records), COMMON (fields, records) and DATA (fields, rows), N1 of ENDBIB,
// ENDCOMMON, ENDDATA and ENDSUBENT (records), and the end records each open section needs.
#pragma once

#include <vector>

#include "checker/record_range.h"
#include "core/structure.h"

namespace quillet {

void CheckSectionCounts(const RecordRange& lines, const std::vector<TSubent>& subentries, Findings& findings);

}  // namespace quillet
