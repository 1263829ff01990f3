// The new-file wizard's writer: the records for the wizard's choices, and every entry it writes
// complete for the structure scan.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records.h"
#include "creation/wizard_entry.h"
#include "entry_checks.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;
using testing_support::ExpectCompleteEntry;

constexpr CalendarDate kDay{2026, 12, 13};

std::vector<TCmnRec> Columns(int n) {
  std::vector<TCmnRec> columns;
  for (int i = 1; i <= n; ++i) columns.push_back({"EN" + std::to_string(i), "MEV", std::to_string(i) + "."});
  return columns;
}

// The records from the first record that starts with start up to the first that starts with end.
Lines Between(const Lines& records, const std::string& start, const std::string& end, std::size_t from = 0) {
  std::size_t i = from;
  while (i < records.size() && !records[i].starts_with(start)) ++i;
  std::size_t j = i;
  while (j < records.size() && !records[j].starts_with(end)) ++j;
  if (i >= records.size() || j >= records.size()) return {};
  return Lines(records.begin() + static_cast<std::ptrdiff_t>(i), records.begin() + static_cast<std::ptrdiff_t>(j) + 1);
}

std::vector<std::string> Keys(const Lines& records) {
  std::vector<std::string> keys;
  for (const std::string& r : records) keys.push_back(KeywordKey(r));
  return keys;
}

// Two subentries, TITLE typed, nothing else.
TEST(WizardEntryTest, TitleOnlyGivesTheWholeSkeleton) {
  WizardEntry entry;
  entry.accession = "12345";
  entry.title = {"Fission cross sections"};
  const Lines expected = {
      "ENTRY            12345   20261213",
      "SUBENT        12345001   20261213",
      "BIB        ",
      "TITLE      Fission cross sections",
      MakeHistoryCRecord(kDay),
      "ENDBIB     ",
      "NOCOMMON   ",
      "ENDSUBENT  ",
      "SUBENT        12345002   20261213",
      "BIB        ",
      "ENDBIB     ",
      "NOCOMMON   ",
      "NODATA     ",
      "ENDSUBENT  ",
      "ENDENTRY   "};
  const Lines records = WriteEntry(entry, kDay);
  EXPECT_EQ(records, expected);
  EXPECT_EQ(ExpectCompleteEntry(records).size(), 2U);
  EXPECT_EQ(MakeHistoryCRecord(kDay), "HISTORY    (20261213C)");
}

// A number typed with more than five characters: the records use the first five, upper-cased.
TEST(WizardEntryTest, AccessionIsTheFirstFiveCharactersUpperCased) {
  WizardEntry entry;
  entry.accession = " d1234-new";
  const Lines records = WriteEntry(entry, kDay);
  EXPECT_EQ(FieldText(records[0], 12, 23), "D1234");
  EXPECT_EQ(FieldText(records[1], 12, 23), "D1234001");
  const auto second = std::find_if(records.begin() + 2, records.end(), [](const std::string& r) { return r.starts_with("SUBENT"); });
  ASSERT_NE(second, records.end());
  EXPECT_EQ(FieldText(*second, 12, 23), "D1234002");
}

// The four obligatory keywords always in their order, then the ticked keywords of subentry 001 in
// the writer's order (not the order of the boxes), an unticked keyword's text left out.
TEST(WizardEntryTest, FirstSubentryKeywordsInWritingOrder) {
  WizardEntry entry;
  entry.accession = "12345";
  entry.reference = {"(J,NP/A,500,1,1989)"};
  entry.author = {"A.Smith"};
  entry.institute = {"(1USABNL)"};
  entry.title = {"Title"};
  auto tick = [&](std::string_view keyword, Lines lines) {
    for (std::size_t i = 0; i < kWizardFirstKeywords.size(); ++i)
      if (kWizardFirstKeywords[i] == keyword) entry.firstKeywords[i] = std::move(lines);
  };
  tick("ERR-ANALYS", {"(ERR-T) Total uncertainty"});
  tick("SAMPLE", {"Metallic foil"});
  tick("METHOD", {"(TOF)"});
  tick("FACILITY", {});  // ticked but empty: nothing written
  const Lines bib = Between(WriteEntry(entry, kDay), "BIB", "ENDBIB");
  EXPECT_EQ(Keys(bib), (Lines{"BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "METHOD", "SAMPLE", "ERR-ANALYS",
                              "HISTORY", "ENDBIB"}));
  EXPECT_EQ(bib[2], "AUTHOR     (A.Smith)");
}

struct CommonCase {
  const char* name;
  bool commonOn;
  int columns;
  Lines expected;  // the records between ENDBIB and ENDSUBENT of subentry 001
};

class WizardCommonTest : public ::testing::TestWithParam<CommonCase> {};

TEST_P(WizardCommonTest, FirstSubentryCommonSection) {
  const CommonCase& c = GetParam();
  WizardEntry entry;
  entry.accession = "12345";
  entry.commonOn = c.commonOn;
  entry.common = Columns(c.columns);
  const Lines records = WriteEntry(entry, kDay);
  Lines section = Between(records, "ENDBIB", "ENDSUBENT");
  ASSERT_GE(section.size(), 2U);
  section = Lines(section.begin() + 1, section.end() - 1);
  EXPECT_EQ(section, c.expected);
  ExpectCompleteEntry(records);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, WizardCommonTest,
    ::testing::Values(
        CommonCase{"Off", false, 3, {"NOCOMMON   "}},
        // "COMMON section" ticked and no column made: no section to write.
        CommonCase{"OnWithoutColumns", true, 0, {"NOCOMMON   "}},
        CommonCase{"TwoColumns", true, 2,
                   {"COMMON               2          3", "EN1        EN2        ", "MEV        MEV        ",
                    "         1.         2.", "ENDCOMMON  "}},
        CommonCase{"EightColumnsTwoRecordsEach", true, 8,
                   {"COMMON               8          3",
                    "EN1        EN2        EN3        EN4        EN5        EN6        ", "EN7        EN8        ",
                    "MEV        MEV        MEV        MEV        MEV        MEV        ", "MEV        MEV        ",
                    "         1.         2.         3.         4.         5.         6.",
                    "         7.         8.", "ENDCOMMON  "}}),
    [](const ::testing::TestParamInfo<CommonCase>& info) { return std::string(info.param.name); });

// A data subentry: REACTION first, then its ticked keywords in the order METHOD, ANALYSIS,
// DETECTOR, SAMPLE, ERR-ANALYS, STATUS; an unticked keyword's text is not written; its COMMON
// section from the record; NODATA.
TEST(WizardEntryTest, DataSubentryFromItsRecord) {
  WizardEntry entry;
  entry.accession = "12345";
  entry.subentryCount = 3;
  TSubDiscript& second = entry.subentries.Of(2);
  second.ReactionLines = {"(92-U-235(N,F),,SIG)"};
  second.KeyOn[kKeyStatus] = true;
  second.KeyText[kKeyStatus] = {"(TABLE)"};
  second.KeyOn[kKeyMethod] = true;
  second.KeyText[kKeyMethod] = {"(TOF)"};
  second.KeyText[kKeyDetector] = {"(FISCH)"};  // not ticked
  second.CommonOn = true;
  second.SetCommonColumns(Columns(1));
  TSubDiscript& third = entry.subentries.Of(3);
  third.ReactionLines = {"(94-PU-239(N,F),,SIG)"};
  third.SetCommonColumns(Columns(2));  // COMMON off: not written
  const Lines records = WriteEntry(entry, kDay);
  const std::vector<TSubent> subentries = ExpectCompleteEntry(records);
  ASSERT_EQ(subentries.size(), 3U);
  const Lines two = Between(records, "SUBENT        12345002", "ENDSUBENT");
  EXPECT_EQ(Keys(two), (Lines{"SUBENT", "BIB", "REACTION", "METHOD", "STATUS", "ENDBIB", "COMMON", "EN1", "MEV", "1",
                              "ENDCOMMON", "NODATA", "ENDSUBENT"}));
  const Lines three = Between(records, "SUBENT        12345003", "ENDSUBENT");
  EXPECT_EQ(Keys(three), (Lines{"SUBENT", "BIB", "REACTION", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"}));
  EXPECT_EQ(subentries[1].ReactionText, "(92-U-235(N,F),,SIG)");
  EXPECT_EQ(subentries[2].ReactionText, "(94-PU-239(N,F),,SIG)");
  EXPECT_EQ(subentries[1].CommonFields, 1);
}

// Twenty subentries, the most the wizard holds: 19 data subentries, the last numbered 020; a count
// beyond that writes no more.
TEST(WizardEntryTest, TwentySubentriesAtMost) {
  WizardEntry entry;
  entry.accession = "12345";
  entry.subentryCount = 20;
  const std::vector<TSubent> subentries = ExpectCompleteEntry(WriteEntry(entry, kDay));
  ASSERT_EQ(subentries.size(), 20U);
  EXPECT_EQ(subentries.back().Number, "12345020");
  entry.subentryCount = 25;
  EXPECT_EQ(ExpectCompleteEntry(WriteEntry(entry, kDay)).size(), 20U);
}

// The records of a reset wizard: every flag off, every list and COMMON text empty.
TEST(SubDiscriptTest, ResetsAndCommonColumns) {
  TSubDiscripts records;
  TSubDiscript& r = records.Of(20);
  r.KeyOn[kKeySample] = true;
  r.CommonOn = true;
  r.ReactionLines = {"x"};
  r.SetCommonColumns(Columns(20));
  EXPECT_EQ(r.CommonFieldCount, kMaxTableColumns);
  EXPECT_EQ(r.CommonColumns().size(), 18U);
  EXPECT_EQ(r.CommonColumns()[17].Heading, "EN18");
  records.ResetForWizard();
  EXPECT_FALSE(r.KeyOn[kKeySample]);
  EXPECT_FALSE(r.CommonOn);
  EXPECT_TRUE(r.ReactionLines.empty());
  EXPECT_TRUE(r.CommonColumns().empty());
  EXPECT_TRUE(r.CommonHeadings[0].empty());
  records.ResetForDummy();
  EXPECT_TRUE(r.CommonOn);
  EXPECT_EQ(r.KeyText[kKeyStatus], (Lines{"(UNOBT)"}));
  EXPECT_THROW(records.Of(1), std::out_of_range);
  EXPECT_THROW(records.Of(21), std::out_of_range);
}

}  // namespace
}  // namespace quillet
