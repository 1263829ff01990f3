// Small pages for the table tests: records built field by field, and the page scanned.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/records.h"
#include "core/structure.h"

namespace quillet::table_pages {

// A record of left-justified 11-column fields (a key and its numbers, or headings).
inline std::string Left(std::initializer_list<std::string> fields) {
  std::string line;
  for (const auto& f : fields) line += PadRightTo(f, 11, true);
  return TrimRight(line);
}

// A record of right-justified 11-column fields (values, or numbers after a key).
inline std::string Right(std::initializer_list<std::string> fields) {
  std::string line;
  for (const auto& f : fields) line += PadLeftTo(f, ' ', 11);
  return line;
}

inline std::vector<TSubent> Scan(const MemoryLines& page) { return ParseStructure(page, KeywordCodes()); }

// The subentry whose number ends in the three digits.
inline const TSubent& Subentry(const std::vector<TSubent>& subentries, const std::string& digits) {
  for (const auto& s : subentries)
    if (s.Number.size() >= 8 && s.Number.substr(5, 3) == digits) return s;
  static const TSubent none;
  return none;
}

}  // namespace quillet::table_pages
