// The writer of "EXFOR Dummy Wizard": a dummy entry, which records a work whose numerical data are
// not available. Subentry 001 holds TITLE, AUTHOR, INSTITUTE, REFERENCE and FACILITY (a keyword
// without text stands alone), HISTORY and NOCOMMON; every data subentry holds REACTION and STATUS
// (alone when empty), its COMMON section when its COMMON frame has columns (else NOCOMMON), and
// NODATA. The dialog reads its controls into DummyEntry when "CREATE" closes it.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"
#include "creation/subentry_description.h"

namespace quillet {

struct DummyEntry {
  std::string accession;  // the text of "ENTRY Number:" as typed
  std::vector<std::string> title;
  std::vector<std::string> author;
  std::vector<std::string> institute;
  std::vector<std::string> reference;
  std::vector<std::string> facility;
  int subentryCount = kMinCreatedSubentries;  // subentry 001 included
  TSubDiscripts subentries;  // REACTION, the STATUS list and the COMMON columns of 2 .. subentryCount
  bool useSpaceInAuthorList = false;
};

std::vector<std::string> WriteEntry(const DummyEntry& entry, const CalendarDate& today = Today());

}  // namespace quillet
