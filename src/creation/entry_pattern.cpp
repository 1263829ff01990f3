#include "creation/entry_pattern.h"

#include "core/windows1251.h"

namespace quillet {

std::string AccessionNumber(const std::string& entryText) {
  std::string number = entryText.substr(0, 5);
  for (char& c : number) c = ToUpper1251(c);
  return number;
}

std::vector<std::string> WriteEntry(const EntryPattern& pattern, const CalendarDate& today) {
  const std::string number = AccessionNumber(pattern.EntryText);
  std::vector<std::string> out{MakeEntryRecord(number, std::nullopt, false, today)};
  auto subentry = [&](int sequenceNumber, const std::vector<std::string>& body) {
    const std::vector<std::string> records = WholeSubentry(number, sequenceNumber, body, today);
    out.insert(out.end(), records.begin(), records.end());
  };
  subentry(1, FirstSubentryRecords(pattern.First, today));
  int k = 2;
  for (const DataSubentryPattern& data : pattern.DataSubentries) subentry(k++, DataSubentryRecords(data));
  out.push_back(SectionWord(kEndEntry));
  return out;
}

}  // namespace quillet
