// The order of the system identifier records (ENTRY, SUBENT, BIB ... ENDENTRY) by the table of
// permitted successors, and what ties an entry together: its accession number, the subentry
// numbers that belong to it and rise, the dates of ENTRY and SUBENT records and the count of
// subentries on ENDENTRY.
#pragma once

#include <string>
#include <string_view>

#include "checker/record_map.h"
#include "checker/record_range.h"

namespace quillet {

struct OrderContext {
  // False when the range is one subentry (or a few) of a file: it may start and end between
  // subentries.
  bool wholeFile = true;
  // The accession number of the entry the range lies in, for a range that starts after its ENTRY.
  std::string entryNumber;
};

// Whether yyyymmdd (eight digits) is a date of the calendar.
bool IsCalendarDate(std::string_view text);

void CheckRecordOrder(const RecordRange& lines, const RecordMap& map, const OrderContext& context,
                      Findings& findings);

}  // namespace quillet
