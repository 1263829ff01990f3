// What the creation tests ask of every file or page they write: a structure that the scan reads
// whole and that completion leaves as it is.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/position.h"
#include "core/records.h"
#include "core/structure.h"

namespace quillet::creation_testing {

// The structure keys (first 11 columns trimmed) of the records, empty lines kept as "".
inline std::vector<std::string> Keys(const std::vector<std::string>& records) {
  std::vector<std::string> keys;
  for (const std::string& r : records) keys.push_back(Trim(r.substr(0, 11)));
  return keys;
}

// Every subentry complete (ENDSUBENT, ENDBIB, its tables closed), the scan not stopped, and
// completion finding nothing to add.
inline ::testing::AssertionResult IsComplete(const std::vector<std::string>& records) {
  MemoryLines page(records);
  const std::vector<TSubent> subentries = ParseStructure(page, KeywordCodes());
  if (subentries.empty()) return ::testing::AssertionFailure() << "no subentry";
  for (const TSubent& s : subentries) {
    if (s.ScanStopped) return ::testing::AssertionFailure() << "scan stopped in " << s.Number;
    const SubentCheck check = CheckSubent(s);
    if (check.Code != 0) return ::testing::AssertionFailure() << check.Message;
    if (s.HasData && (s.EndDataLine <= s.DataLine || s.EndSubentLine <= s.EndDataLine))
      return ::testing::AssertionFailure() << "DATA of " << s.Number << " not closed";
    if (s.HasCommon && s.CommonFields > 0 && s.EndCommonLine <= s.CommonLine)
      return ::testing::AssertionFailure() << "COMMON of " << s.Number << " not closed";
  }
  if (CompleteStructure(page, subentries))
    return ::testing::AssertionFailure() << "completion added records";
  return ::testing::AssertionSuccess();
}

}  // namespace quillet::creation_testing
