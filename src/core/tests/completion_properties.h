// The properties every completion keeps, shared by the completion tests and the fuzzing harness:
// it only inserts lines (trailing blank lines aside, which it drops) and completing twice changes
// nothing more than completing once.
#pragma once

#include <string>
#include <vector>

#include "core/records.h"

namespace quillet::testing_support {

// Whether `after` is `before` without its trailing blank lines and with lines inserted: every line
// of `before` stands in `after`, unchanged and in order.
inline bool OnlyInsertsLines(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  std::size_t kept = before.size();
  while (kept > 0 && TrimView(before[kept - 1]).empty()) --kept;
  std::size_t at = 0;
  for (std::size_t i = 0; i < kept; ++i) {
    while (at < after.size() && after[at] != before[i]) ++at;
    if (at == after.size()) return false;
    ++at;
  }
  return true;
}

}  // namespace quillet::testing_support
