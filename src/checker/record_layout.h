// The layout of single records: at most 80 columns of the EXFOR character set, BIB keywords of
// the keyword dictionary in columns 1-10, and the record identification in columns 67-79 (when
// given) naming the subentry the record lies in and counting its records.
#pragma once

#include <vector>

#include "checker/record_map.h"
#include "checker/record_range.h"
#include "core/keyword_codes.h"
#include "core/structure.h"

namespace quillet {

void CheckRecordLayout(const RecordRange& lines, const RecordMap& map, const std::vector<TSubent>& subentries,
                       const KeywordCodes& keywords, Findings& findings);

}  // namespace quillet
