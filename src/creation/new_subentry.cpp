/*
 * Builds the body records of new subentries, from SUBENT's successor to ENDSUBENT, for the
 * patterns and the wizards. Patterns write bare keyword labels and COMMON and DATA skeletons of
 * empty lines sized from clamped counts. Wizards write keyword text through FormatKeywordRecords
 * and real COMMON and DATA tables. WholeSubentry puts SUBENT and BIB in front of any body.
 */
#include "creation/new_subentry.h"

#include <algorithm>

#include "creation/wizard_data.h"
#include "editors/keyword_format.h"

namespace quillet {

namespace {

// Takes the vector by value and moves its strings, so the temporaries returned by the writers are
// not copied.
void Append(std::vector<std::string>& out, std::vector<std::string> more) {
  out.insert(out.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Keeps a field or column count between 1 and kMaxTableColumns, so a zero or negative count still
// writes one field.
int FieldsInRange(int n) { return std::clamp(n, 1, kMaxTableColumns); }

// COMMON of the grid's columns, or NOCOMMON.
std::vector<std::string> WizardCommon(const WizardSubentry& wizard) {
  // Ticking COMMON is not enough: an empty grid also gives NOCOMMON.
  if (!wizard.CommonOn || wizard.Common.empty()) return {SectionWord(kNoCommon)};
  TCommonTable table;
  FillCommonTable(wizard.Common, false, table);
  return CommonSectionRecords(table);
}

// The records of the wizard's keywords in the given order; each keyword once.
template <std::size_t N>
std::vector<std::string> WizardKeywordRecords(const WizardSubentry& wizard, const std::array<std::string_view, N>& order) {
  std::vector<std::string> out;
  for (std::string_view keyword : order) {
    // Only the first entry with a keyword is used, so a duplicate is written once; a keyword
    // missing from the order is never written.
    const auto found = std::find_if(wizard.Keywords.begin(), wizard.Keywords.end(),
                                    [&](const WizardKeyword& k) { return k.Keyword == keyword; });
    if (found == wizard.Keywords.end()) continue;
    Append(out, FormatKeywordRecords(found->Keyword, found->Lines, found->PointerMode, keyword == "AUTHOR", false,
                                     wizard.UseSpaceInAuthorList));
  }
  return out;
}

}  // namespace

bool IsObligatoryKeyword(std::string_view keyword) {
  return std::find(kObligatoryKeywords.begin(), kObligatoryKeywords.end(), keyword) != kObligatoryKeywords.end();
}

std::vector<std::string> KeywordLabels(std::span<const std::string_view> order, const KeywordChoice& chosen) {
  std::vector<std::string> out;
  for (std::string_view keyword : order)
    if (chosen.contains(keyword)) out.push_back(KeywordLabel(KeywordIndex(keyword)));
  return out;
}

std::vector<std::string> CommonSkeleton(bool on, int fields) {
  if (!on) return {SectionWord(kNoCommon)};
  const int n = FieldsInRange(fields);
  std::vector<std::string> out{MakeCommonRecord(n)};
  // Three empty lines (heading, unit, value) per six fields: 6 fields give (5/6)*3+3 = 3 lines, 7
  // fields give (6/6)*3+3 = 6.
  out.resize(out.size() + static_cast<std::size_t>((n - 1) / 6 * 3 + 3));
  out.push_back(SectionWord(kEndCommon));
  return out;
}

std::vector<std::string> DataSkeleton(bool on, int columns, int rows) {
  if (!on) return {SectionWord(kNoData)};
  const int c = FieldsInRange(columns);
  const int r = std::clamp(rows, 1, kMaxTableRows);
  std::vector<std::string> out{MakeDataRecord(c, r)};
  // The heading and unit lines plus one line per row, each repeated LinesPerRowFor(c) times; for
  // 18 columns and 50 rows that is 3 × 52 = 156 empty lines.
  out.resize(out.size() + static_cast<std::size_t>(LinesPerRowFor(c) * (r + 2)));
  out.push_back(SectionWord(kEndData));
  return out;
}

std::vector<std::string> WholeSubentry(std::string_view entryNumber, int sequenceNumber,
                                       const std::vector<std::string>& body, const CalendarDate& today) {
  // SUBENT and BIB open the subentry; the body must supply everything from the keywords to
  // ENDSUBENT.
  std::vector<std::string> out{MakeSubentRecord(entryNumber, sequenceNumber, today), SectionWord(kBib)};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

std::vector<std::string> DataSubentryRecords(const DataSubentryPattern& pattern) {
  // Unlike subentry 001, a data subentry has no HISTORY, and it adds a DATA skeleton after COMMON.
  std::vector<std::string> out = KeywordLabels(kDataSubentryKeywords, pattern.Keywords);
  out.push_back(SectionWord(kEndBib));
  Append(out, CommonSkeleton(pattern.CommonOn, pattern.CommonFieldCount));
  Append(out, DataSkeleton(pattern.DataOn, pattern.DataColumnCount, pattern.DataRowCount));
  out.push_back(SectionWord(kEndSubent));
  return out;
}

std::vector<std::string> FirstSubentryRecords(const FirstSubentryPattern& pattern, const CalendarDate& today) {
  std::vector<std::string> out = KeywordLabels(kFirstSubentryKeywords, pattern.Keywords);
  // HISTORY comes after the chosen keywords and before ENDBIB.
  out.push_back(MakeHistoryCRecord(today));
  out.push_back(SectionWord(kEndBib));
  Append(out, CommonSkeleton(pattern.CommonOn, pattern.CommonFieldCount));
  out.push_back(SectionWord(kEndSubent));
  return out;
}

std::vector<std::string> WizardSubentryRecords(const WizardSubentry& wizard) {
  std::vector<std::string> out = WizardKeywordRecords(wizard, kWizardSubentryKeywords);
  out.push_back(SectionWord(kEndBib));
  Append(out, WizardCommon(wizard));
  Append(out, WizardDataSection(wizard.DataOn, wizard.Data));
  out.push_back(SectionWord(kEndSubent));
  return out;
}

std::vector<std::string> WizardFirstSubentryRecords(const WizardSubentry& wizard, const CalendarDate& today) {
  // The first-subentry order has neither REACTION nor STATUS, so those keywords are dropped here
  // even if the wizard hands them over.
  std::vector<std::string> out = WizardKeywordRecords(wizard, kWizardFirstSubentryKeywords);
  out.push_back(MakeHistoryCRecord(today));
  out.push_back(SectionWord(kEndBib));
  Append(out, WizardCommon(wizard));
  out.push_back(SectionWord(kEndSubent));
  return out;
}

}  // namespace quillet
