/*
 * Turns a DummyEntry into the records of a dummy entry, in file order. Subentry 001 gets the entry
 * head, five keywords through WriteDummyKeywordLines (an empty one still appears alone), HISTORY,
 * ENDBIB, NOCOMMON and ENDSUBENT. Each data subentry gets SUBENT, BIB, REACTION, STATUS, ENDBIB
 * and its COMMON and DATA end. ENDENTRY closes the list.
 */
#include "creation/dummy_entry.h"

#include <algorithm>

#include "creation/entry_records.h"
#include "creation/keyword_lines.h"

namespace quillet {

std::vector<std::string> WriteEntry(const DummyEntry& entry, const CalendarDate& today) {
  const bool space = entry.useSpaceInAuthorList;
  const std::string accession = AccessionNumber(entry.accession);
  std::vector<std::string> out;
  auto keyword = [&](const char* name, const std::vector<std::string>& lines) {
    const std::vector<std::string> records = WriteDummyKeywordLines(name, lines, space);
    out.insert(out.end(), records.begin(), records.end());
  };
  AppendEntryHead(out, accession, today);
  keyword("TITLE", entry.title);
  keyword("AUTHOR", entry.author);
  keyword("INSTITUTE", entry.institute);
  keyword("REFERENCE", entry.reference);
  keyword("FACILITY", entry.facility);
  out.push_back(MakeHistoryCRecord(today));
  out.push_back(SectionWord(kEndBib));
  out.push_back(SectionWord(kNoCommon));
  out.push_back(SectionWord(kEndSubent));

  // Clamping keeps every k inside the range TSubDiscripts::Of accepts (it throws otherwise): a
  // count of 0 still writes subentry 2, and a count of 25 stops at 20.
  const int last = std::clamp(entry.subentryCount, kMinCreatedSubentries, kMaxCreatedSubentries);
  for (int k = kMinCreatedSubentries; k <= last; ++k) {
    const TSubDiscript& record = entry.subentries.Of(k);
    out.push_back(MakeSubentRecord(accession, k, today));
    out.push_back(SectionWord(kBib));
    keyword("REACTION", record.ReactionLines);
    keyword("STATUS", record.KeyText[kKeyStatus]);
    out.push_back(SectionWord(kEndBib));
    // No data records are passed, so every data subentry ends with NODATA; an empty COMMON frame
    // gives NOCOMMON through AppendCommon.
    AppendDataSubentryEnd(out, true, record.CommonColumns());
  }
  out.push_back(SectionWord(kEndEntry));
  return out;
}

}  // namespace quillet
