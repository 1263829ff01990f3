/*
 * Builds every record of a new entry from the wizard's choices, in writing order. First come the
 * entry head and subentry 001 (its BIB keywords, HISTORY, ENDBIB, then COMMON or NOCOMMON, and
 * ENDSUBENT). Each data subentry follows, and ENDENTRY closes the entry. The accession is derived
 * once and reused in the head and in every SUBENT record. `today` dates the head, the HISTORY
 * record and each SUBENT record.
 */
#include "creation/wizard_entry.h"

#include <algorithm>

#include "creation/entry_records.h"
#include "creation/keyword_lines.h"
#include "creation/wizard_data.h"

namespace quillet {

namespace {

// Copies the records to the end of out, keeping their order.
void Append(std::vector<std::string>& out, const std::vector<std::string>& records) {
  out.insert(out.end(), records.begin(), records.end());
}

}  // namespace

std::vector<std::string> WriteEntry(const WizardEntry& entry, const CalendarDate& today) {
  const bool space = entry.useSpaceInAuthorList;
  const std::string accession = AccessionNumber(entry.accession);
  std::vector<std::string> out;
  AppendEntryHead(out, accession, today);
  Append(out, WriteKeywordLines("TITLE", entry.title, space));
  Append(out, WriteKeywordLines("AUTHOR", entry.author, space));
  Append(out, WriteKeywordLines("INSTITUTE", entry.institute, space));
  Append(out, WriteKeywordLines("REFERENCE", entry.reference, space));
  // Unticked keywords are nullopt and skipped; ticked ones come out in the order of
  // kWizardFirstKeywords.
  for (std::size_t i = 0; i < kWizardFirstKeywords.size(); ++i)
    if (entry.firstKeywords[i]) Append(out, WriteKeywordLines(std::string(kWizardFirstKeywords[i]), *entry.firstKeywords[i], space));
  out.push_back(MakeHistoryCRecord(today));
  out.push_back(SectionWord(kEndBib));
  if (entry.commonOn)
    AppendCommon(out, entry.common);
  else
    out.push_back(SectionWord(kNoCommon));
  out.push_back(SectionWord(kEndSubent));

  // The clamp keeps the count inside the allowed range, so a count below the minimum still writes
  // one data subentry. k numbers each SUBENT record from kMinCreatedSubentries to last inclusive.
  const int last = std::clamp(entry.subentryCount, kMinCreatedSubentries, kMaxCreatedSubentries);
  for (int k = kMinCreatedSubentries; k <= last; ++k) {
    // Each data subentry's keywords are written by their KeyOn flag in kSubentryKeywords order,
    // after REACTION.
    const TSubDiscript& record = entry.subentries.Of(k);
    out.push_back(MakeSubentRecord(accession, k, today));
    out.push_back(SectionWord(kBib));
    Append(out, WriteKeywordLines("REACTION", record.ReactionLines, space));
    for (std::size_t i = 0; i < kSubentryKeywords.size(); ++i)
      if (record.KeyOn[i]) Append(out, WriteKeywordLines(std::string(kSubentryKeywords[i]), record.KeyText[i], space));
    out.push_back(SectionWord(kEndBib));
    // The DATA section comes from WizardDataSection, which gives NODATA when the subentry's data
    // is off or its table has no column.
    AppendDataSubentryEnd(out, record.CommonOn, record.CommonColumns(), WizardDataSection(record.DataOn, record.Data));
  }
  out.push_back(SectionWord(kEndEntry));
  return out;
}

}  // namespace quillet
