// What every file written by a creation dialog must be: a structure that the scan reads whole and
// that the completion of missing end records leaves as it is.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"

namespace quillet::testing_support {

// The subentries of the written records; fails the test unless the entry is complete (every
// subentry with BIB, ENDBIB, a COMMON section or NOCOMMON, DATA or NODATA and ENDSUBENT, the file
// ending with ENDENTRY) and every record fits in 80 columns.
inline std::vector<TSubent> ExpectCompleteEntry(const std::vector<std::string>& records) {
  MemoryLines page(records);
  const std::vector<TSubent> subentries = ParseStructure(page, KeywordCodes());
  EXPECT_FALSE(CompleteStructure(page, subentries)) << "end records were missing";
  for (const std::string& record : records) EXPECT_LE(record.size(), 80U) << record;
  EXPECT_FALSE(records.empty());
  if (!records.empty()) {
    EXPECT_EQ(LineKey(records.front()), "ENTRY");
    EXPECT_EQ(LineKey(records.back()), "ENDENTRY");
  }
  for (const TSubent& s : subentries) {
    EXPECT_FALSE(s.ScanStopped) << s.Number;
    EXPECT_GT(s.BibLine, 0) << s.Number;
    EXPECT_GT(s.EndBibLine, s.BibLine) << s.Number;
    EXPECT_GT(s.EndSubentLine, s.EndBibLine) << s.Number;
  }
  return subentries;
}

}  // namespace quillet::testing_support
