// Plain tables for the chart tests: a data sheet made of headings, units and value rows, and a
// page holding one DATA table in 80-column records for the index source.
#pragma once

#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "tables/data_sheet.h"

namespace quillet::testing_support {

using TextRows = std::vector<std::vector<std::string>>;

inline TDataSheet Sheet(const std::vector<std::string>& headings, const std::vector<std::string>& units, const TextRows& rows) {
  TDataSheet sheet;
  sheet.Resize(2 + static_cast<int>(rows.size()), static_cast<int>(headings.size()));
  for (int k = 1; k <= static_cast<int>(headings.size()); ++k) {
    sheet.SetCell(1, k, headings[static_cast<std::size_t>(k - 1)]);
    sheet.SetCell(2, k, k <= static_cast<int>(units.size()) ? units[static_cast<std::size_t>(k - 1)] : std::string());
  }
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t k = 0; k < rows[r].size(); ++k) sheet.SetCell(3 + static_cast<int>(r), static_cast<int>(k) + 1, rows[r][k]);
  return sheet;
}

// Six fields of 11 columns to a record, texts right-justified as values or left-justified as titles.
inline std::vector<std::string> Records(const std::vector<std::string>& fields, bool left) {
  std::vector<std::string> records;
  const std::size_t perRow = fields.empty() ? 1 : (fields.size() + 5) / 6;
  for (std::size_t line = 0; line < perRow; ++line) {
    std::string record;
    for (std::size_t k = line * 6; k < std::min(fields.size(), line * 6 + 6); ++k) {
      const std::string& text = fields[k];
      const std::string pad(text.size() < 11 ? 11 - text.size() : 0, ' ');
      record += left ? text + pad : pad + text;
    }
    records.push_back(record);
  }
  return records;
}

// SUBENT `number` with REACTION and STATUS and a DATA table of the given headings, units and rows.
inline std::vector<std::string> SubentryLines(const std::string& number, const std::string& reaction, const std::string& status,
                                              const std::vector<std::string>& headings, const std::vector<std::string>& units,
                                              const TextRows& rows) {
  std::vector<std::string> lines = {"SUBENT        12345" + number + "   20200101", "BIB                  2          2",
                                    "REACTION   " + reaction};
  if (!status.empty()) lines.push_back("STATUS     " + status);
  lines.push_back("ENDBIB               2");
  lines.push_back("NOCOMMON");
  std::string count = std::to_string(headings.size());
  lines.push_back("DATA       " + std::string(11 - count.size(), ' ') + count + std::string(10, ' ') + std::to_string(rows.size()));
  for (const auto& block : {Records(headings, true), Records(units, true)}) lines.insert(lines.end(), block.begin(), block.end());
  for (const auto& row : rows) {
    std::vector<std::string> fields = row;
    fields.resize(headings.size());
    const auto records = Records(fields, false);
    lines.insert(lines.end(), records.begin(), records.end());
  }
  lines.push_back("ENDDATA");
  lines.push_back("ENDSUBENT");
  return lines;
}

inline MemoryLines Page(const std::vector<std::vector<std::string>>& subentries) {
  std::vector<std::string> lines = {"ENTRY            12345   20200101"};
  for (const auto& subentry : subentries) lines.insert(lines.end(), subentry.begin(), subentry.end());
  lines.push_back("ENDENTRY");
  return MemoryLines(lines);
}

}  // namespace quillet::testing_support
