/*
 * Builds a new entry from an EntryPattern: ENTRY, each subentry wrapped in SUBENT and BIB by
 * WholeSubentry, then ENDENTRY; subentry 001's body comes from FirstSubentryRecords, the rest from
 * DataSubentryRecords.
 */
#include "creation/entry_pattern.h"

#include "creation/entry_records.h"

namespace quillet {

std::vector<std::string> WriteEntry(const EntryPattern& pattern, const CalendarDate& today) {
  const std::string number = AccessionNumber(pattern.EntryText);
  std::vector<std::string> out{MakeEntryRecord(number, std::nullopt, false, today)};
  auto subentry = [&](int sequenceNumber, const std::vector<std::string>& body) {
    const std::vector<std::string> records = WholeSubentry(number, sequenceNumber, body, today);
    out.insert(out.end(), records.begin(), records.end());
  };
  subentry(1, FirstSubentryRecords(pattern.First, today));
  // Data subentries are numbered from 2 in vector order, so the vector's size alone sets how many
  // are written.
  int k = 2;
  for (const DataSubentryPattern& data : pattern.DataSubentries) subentry(k++, DataSubentryRecords(data));
  out.push_back(SectionWord(kEndEntry));
  return out;
}

}  // namespace quillet
