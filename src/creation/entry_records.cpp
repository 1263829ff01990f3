/*
 * Shared record helpers for the two entry writers. They append to a caller's vector, so a writer
 * calls them in file order: the head first, then keywords, then the data subentry end.
 */
#include "creation/entry_records.h"

#include <optional>

#include "core/windows1251.h"

namespace quillet {

std::string AccessionNumber(std::string_view typed) {
  // Blanks are trimmed before cutting, so " ab12c9 " gives "AB12C"; text shorter than five
  // characters is kept whole, and empty text gives an empty number.
  const std::string_view text = TrimView(typed);
  std::string accession(text.substr(0, 5));
  for (char& c : accession) c = ToUpper1251(c);
  return accession;
}

void AppendEntryHead(std::vector<std::string>& out, const std::string& accession, const CalendarDate& today) {
  out.push_back(MakeEntryRecord(accession, std::nullopt, false, today));
  // The head always names subentry 1, so the caller's next records are subentry 001's keywords.
  out.push_back(MakeSubentRecord(accession, 1, today));
  out.push_back(SectionWord(kBib));
}

void AppendCommon(std::vector<std::string>& out, const std::vector<TCmnRec>& columns) {
  // An empty column list can't form a COMMON section, so NOCOMMON is written instead.
  if (columns.empty()) {
    out.push_back(SectionWord(kNoCommon));
    return;
  }
  TCommonTable table;
  FillCommonTable(columns, false, table);
  const std::vector<std::string> section = CommonSectionRecords(table);
  out.insert(out.end(), section.begin(), section.end());
}

void AppendDataSubentryEnd(std::vector<std::string>& out, bool commonOn, const std::vector<TCmnRec>& columns,
                           const std::vector<std::string>& dataRecords) {
  // With commonOn off, NOCOMMON is written even when columns are given.
  if (commonOn)
    AppendCommon(out, columns);
  else
    out.push_back(SectionWord(kNoCommon));
  if (dataRecords.empty())
    out.push_back(SectionWord(kNoData));
  else
    out.insert(out.end(), dataRecords.begin(), dataRecords.end());
  out.push_back(SectionWord(kEndSubent));
}

}  // namespace quillet
