// A one-subentry page with a DATA table of the given headings and value rows, for the sort and
// equal-abscissa tests.
#pragma once

#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "table_pages.h"

namespace quillet::datachecks_pages {

using table_pages::Left;
using table_pages::Right;

// Fields of one row or title set, six to a record.
inline std::vector<std::string> Records(const std::vector<std::string>& fields, bool right) {
  std::vector<std::string> records;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i % 6 == 0) records.emplace_back();
    records.back() += right ? PadLeftTo(fields[i], ' ', 11) : PadRightTo(fields[i], 11, true);
  }
  return records;
}

inline MemoryLines PageWithTable(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> lines = {Left({"ENTRY", "12345"}), Left({"SUBENT", "12345001"}), Left({"BIB"}),
                                    Left({"ENDBIB"}), Left({"NOCOMMON"}),
                                    "DATA       " + Right({std::to_string(headings.size()), std::to_string(rows.size())})};
  std::vector<std::string> units(headings.size(), "MEV");
  for (const auto& r : Records(headings, false)) lines.push_back(r);
  for (const auto& r : Records(units, false)) lines.push_back(r);
  for (const auto& row : rows)
    for (const auto& r : Records(row, true)) lines.push_back(r);
  lines.push_back(Left({"ENDDATA"}));
  lines.push_back(Left({"ENDSUBENT"}));
  lines.push_back(Left({"ENDENTRY"}));
  return MemoryLines(lines);
}

}  // namespace quillet::datachecks_pages
