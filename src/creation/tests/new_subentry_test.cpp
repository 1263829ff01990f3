// The records of the four subentry outputs: "New SUBENTRY", "New SUBENTRY001" and the two wizards
// (keyword text through the keyword writer, COMMON through the COMMON writer).
#include <gtest/gtest.h>

#include "creation/new_subentry.h"
#include "creation/wizard_data.h"
#include "editors/keyword_format.h"
#include "written_file.h"

namespace quillet {
namespace {

using creation_testing::IsComplete;
using creation_testing::Keys;

// A fixed day, so the dated records compare as exact strings.
constexpr CalendarDate kDay{2026, 12, 13};

// A subentry of the entry 12345 around the body, with an ENTRY and ENDENTRY around it.
std::vector<std::string> InEntry(const std::vector<std::string>& body, int number) {
  // The body gets the SUBENT and BIB records from WholeSubentry, an ENTRY record before it and
  // ENDENTRY after it, so IsComplete sees a whole file.
  std::vector<std::string> page{MakeEntryRecord("12345", std::nullopt, false, kDay)};
  const std::vector<std::string> subentry = WholeSubentry("12345", number, body, kDay);
  page.insert(page.end(), subentry.begin(), subentry.end());
  page.push_back(SectionWord(kEndEntry));
  return page;
}

// keywords are the ticked choice; keys are the keywords expected from DataSubentryRecords, end
// records included.
struct PatternCase {
  const char* name;
  KeywordChoice keywords;
  std::vector<std::string> keys;
};

class DataSubentryOutput : public ::testing::TestWithParam<PatternCase> {};

// The body starts with the keywords; SUBENT and BIB are added only by WholeSubentry in InEntry.
TEST_P(DataSubentryOutput, KeywordsInOrderBeforeEndBib) {
  DataSubentryPattern pattern;
  pattern.Keywords = GetParam().keywords;
  const std::vector<std::string> records = DataSubentryRecords(pattern);
  EXPECT_EQ(Keys(records), GetParam().keys);
  EXPECT_TRUE(IsComplete(InEntry(records, 2)));
}

// The writing order comes from the pattern, not from the order ticked. For example, FLAG goes
// before STATUS and CRITIQUE after it, and ADD-RES and COMMENT follow STATUS.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataSubentryOutput,
    ::testing::Values(
        PatternCase{"Defaults", {"REACTION", "STATUS"}, {"REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"}},
        PatternCase{"AddResAndCommentAfterStatus",
                    {"COMMENT", "ADD-RES", "REACTION", "STATUS"},
                    {"REACTION", "STATUS", "ADD-RES", "COMMENT", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"}},
        PatternCase{"FlagBeforeStatus",
                    {"STATUS", "FLAG", "CRITIQUE", "REACTION", "SAMPLE"},
                    {"REACTION", "SAMPLE", "FLAG", "STATUS", "CRITIQUE", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"}},
        // a keyword the pattern does not offer is not written
        PatternCase{"UnknownKeywordLeftOut",
                    {"REACTION", "TITLE", "STATUS"},
                    {"REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"}}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

// The four fixed keywords come first, then the ticked ones in the pattern's order: MONITOR before
// ERR-ANALYS although inserted after it. HISTORY and ENDBIB follow. Two COMMON fields give one
// record each of headings, units and values.
TEST(FirstSubentryOutput, KeywordsHistoryAndCommon) {
  FirstSubentryPattern pattern;
  pattern.Keywords.insert("ERR-ANALYS");
  pattern.Keywords.insert("MONITOR");
  pattern.CommonOn = true;
  pattern.CommonFieldCount = 2;
  const std::vector<std::string> records = FirstSubentryRecords(pattern, kDay);
  const std::vector<std::string> expected = {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "MONITOR", "ERR-ANALYS",
                                             "HISTORY", "ENDBIB", "COMMON", "", "", "", "ENDCOMMON", "ENDSUBENT"};
  EXPECT_EQ(Keys(records), expected);
  // HISTORY is built by MakeHistoryCRecord for the same day, and the COMMON header by
  // MakeCommonRecord for the field count.
  EXPECT_EQ(records[6], MakeHistoryCRecord(kDay));
  EXPECT_EQ(records[8], MakeCommonRecord(2));
  EXPECT_TRUE(IsComplete(InEntry(records, 1)));
}

// 18 columns need 3 records per table row. Two heading rows plus 50 value rows times 3 gives 156
// empty lines.
TEST(DataSkeleton, LargestTableIsWrittenWholeAndClosed) {
  DataSubentryPattern pattern;
  pattern.DataOn = true;
  pattern.DataColumnCount = 18;
  pattern.DataRowCount = 50;
  const std::vector<std::string> records = DataSubentryRecords(pattern);
  // two keywords, ENDBIB, NOCOMMON, DATA, 156 empty lines, ENDDATA, ENDSUBENT
  ASSERT_EQ(records.size(), 2u + 1u + 1u + 1u + 156u + 1u + 1u);
  EXPECT_EQ(Keys(records).back(), "ENDSUBENT");
  EXPECT_EQ(Keys(records)[records.size() - 2], "ENDDATA");
  const std::vector<std::string> page = InEntry(records, 2);
  EXPECT_TRUE(IsComplete(page));
  MemoryLines lines(page);
  // Parsing the written DATA header gives back the 18 columns and 50 rows.
  const std::vector<TSubent> subentries = ParseStructure(lines, KeywordCodes());
  ASSERT_EQ(subentries.size(), 1u);
  EXPECT_EQ(subentries[0].DataFields, 18);
  EXPECT_EQ(subentries[0].DataRows, 50);
}

// The frames are given as STATUS, REACTION, METHOD; the test below expects them written as
// REACTION, METHOD, STATUS. The last field is false here and true in the pointer test.
WizardSubentry ReactionWizard() {
  WizardSubentry wizard;
  wizard.Keywords.push_back({"STATUS", {"(TABLE) Data from the author."}, false});
  wizard.Keywords.push_back({"REACTION", {"(92-U-235(N,F),,SIG)"}, false});
  wizard.Keywords.push_back({"METHOD", {"(ACTIV)"}, false});
  return wizard;
}

TEST(WizardSubentryOutput, KeywordsThroughTheKeywordWriterInWizardOrder) {
  const std::vector<std::string> records = WizardSubentryRecords(ReactionWizard());
  // The expected records come from FormatKeywordRecords, with every flag false, for each keyword
  // in writing order. ENDBIB, NOCOMMON, NODATA and ENDSUBENT follow.
  std::vector<std::string> expected = FormatKeywordRecords("REACTION", {"(92-U-235(N,F),,SIG)"}, false, false, false, false);
  for (const std::string& r : FormatKeywordRecords("METHOD", {"(ACTIV)"}, false, false, false, false)) expected.push_back(r);
  for (const std::string& r : FormatKeywordRecords("STATUS", {"(TABLE) Data from the author."}, false, false, false, false))
    expected.push_back(r);
  expected.insert(expected.end(), {SectionWord(kEndBib), SectionWord(kNoCommon), SectionWord(kNoData), SectionWord(kEndSubent)});
  EXPECT_EQ(records, expected);
  EXPECT_EQ(records[0], "REACTION   (92-U-235(N,F),,SIG)");
  EXPECT_TRUE(IsComplete(InEntry(records, 2)));
}

TEST(WizardSubentryOutput, PointerModeAndEmptyFrames) {
  WizardSubentry wizard;
  // With the last field true, the pointer digit that starts each line lands in column 11, right
  // after "REACTION  ".
  wizard.Keywords.push_back({"REACTION", {"1(92-U-235(N,F),,SIG)", "2(92-U-238(N,F),,SIG)"}, true});
  // An empty DETECTOR frame writes no record, so ENDBIB follows REACTION's two records directly.
  wizard.Keywords.push_back({"DETECTOR", {}, false});
  const std::vector<std::string> records = WizardSubentryRecords(wizard);
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(records[0], "REACTION  1(92-U-235(N,F),,SIG)");
  EXPECT_EQ(records[1], "          2(92-U-238(N,F),,SIG)");
  EXPECT_EQ(Keys(records)[2], "ENDBIB");
}

// Six fields fit on a record, so the eight headings, units and values each take two records.
TEST(WizardSubentryOutput, CommonOfEightFieldsSixToALine) {
  WizardSubentry wizard = ReactionWizard();
  wizard.CommonOn = true;
  for (int i = 1; i <= 8; ++i)
    wizard.Common.push_back({"EN" + std::to_string(i), "MEV", std::to_string(i) + ".5"});
  const std::vector<std::string> records = WizardSubentryRecords(wizard);
  const std::vector<std::string> keys = Keys(records);
  const auto common = std::find(keys.begin(), keys.end(), "COMMON");
  ASSERT_NE(common, keys.end());
  const std::size_t at = static_cast<std::size_t>(common - keys.begin());
  EXPECT_EQ(records[at], MakeCommonRecord(8));
  // Each field is 11 columns wide, so EN2 starts in column 12.
  EXPECT_EQ(records[at + 1].substr(0, 22), "EN1        EN2        ");
  EXPECT_EQ(TableField(records[at + 1], 6), "EN6");
  // The second record of each row holds fields 7 and 8, so TableField(…, 2) there reads field 8's
  // entry.
  EXPECT_EQ(TrimRight(records[at + 2]), "EN7        EN8");
  EXPECT_EQ(TableField(records[at + 3], 1), "MEV");
  EXPECT_EQ(TableField(records[at + 4], 2), "MEV");
  EXPECT_EQ(TableField(records[at + 5], 6), "6.5");
  EXPECT_EQ(TableField(records[at + 6], 2), "8.5");
  // ENDCOMMON comes after the header and six records, followed by NODATA.
  EXPECT_EQ(keys[at + 7], "ENDCOMMON");
  EXPECT_EQ(keys[at + 8], "NODATA");
  const std::vector<std::string> page = InEntry(records, 2);
  EXPECT_TRUE(IsComplete(page));
  MemoryLines lines(page);
  const std::vector<TSubent> subentries = ParseStructure(lines, KeywordCodes());
  ASSERT_EQ(subentries.size(), 1u);
  TCommonTable table;
  // ReadCommonSection reads the written section back into eight columns equal to those typed.
  ASSERT_TRUE(ReadCommonSection(lines, subentries[0], table));
  EXPECT_EQ(table.Count, 8);
  EXPECT_EQ(table.Columns[7], (TCmnRec{"EN8", "MEV", "8.5"}));
}

TEST(WizardSubentryOutput, TheDataTableInPlaceOfNoData) {
  WizardSubentry wizard = ReactionWizard();
  wizard.DataOn = true;
  ScriptedPrompter prompter;
  ASSERT_TRUE(AddDataColumn(wizard.Data, 1, "EN", "MEV", 2, prompter));
  SetDataValue(wizard.Data, kFirstDataRow, 1, "14");
  const std::vector<std::string> records = WizardSubentryRecords(wizard);
  const std::vector<std::string> keys = Keys(records);
  const auto data = std::find(keys.begin(), keys.end(), "DATA");
  ASSERT_NE(data, keys.end());
  const std::size_t at = static_cast<std::size_t>(data - keys.begin());
  // The DATA header must be the very record MakeDataRecord(1, 2) gives.
  EXPECT_EQ(records[at], MakeDataRecord(1, 2));
  // The first value record comes after DATA, the heading and the units. "14" is written
  // right-aligned in its 11-column field with a decimal point added.
  EXPECT_EQ(TrimRight(records[at + 3]), "        14.");
  // ENDDATA at +5 leaves two value records, at +3 and +4.
  EXPECT_EQ(keys[at + 5], "ENDDATA");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "NODATA"), 0);
  EXPECT_TRUE(IsComplete(InEntry(records, 2)));
  // Unticked, the table is not written.
  wizard.DataOn = false;
  const std::vector<std::string> off = Keys(WizardSubentryRecords(wizard));
  EXPECT_EQ(std::count(off.begin(), off.end(), "NODATA"), 1);
}

TEST(WizardSubentryOutput, CommonTickedWithoutColumnsIsNoCommon) {
  WizardSubentry wizard = ReactionWizard();
  // Ticking COMMON without adding any column still gives NOCOMMON and no COMMON header.
  wizard.CommonOn = true;
  const std::vector<std::string> keys = Keys(WizardSubentryRecords(wizard));
  EXPECT_NE(std::find(keys.begin(), keys.end(), "NOCOMMON"), keys.end());
  EXPECT_EQ(std::find(keys.begin(), keys.end(), "COMMON"), keys.end());
}

// TITLE, AUTHOR, INSTITUTE and REFERENCE come first, whatever the frame order. The others follow
// in the writer's order (METHOD, FACILITY, SAMPLE), then HISTORY.
TEST(WizardFirstSubentryOutput, ObligatoryKeywordsThenTickedOnesInOrder) {
  WizardSubentry wizard;
  wizard.Keywords.push_back({"SAMPLE", {"Natural uranium."}, false});
  wizard.Keywords.push_back({"FACILITY", {"(VDG)"}, false});
  wizard.Keywords.push_back({"REFERENCE", {"(J,PR,100,1,1955)"}, false});
  wizard.Keywords.push_back({"AUTHOR", {"j.smith, a.jones"}, false});
  wizard.Keywords.push_back({"INSTITUTE", {"(1USABNL)"}, false});
  wizard.Keywords.push_back({"TITLE", {"Fission cross section"}, false});
  wizard.Keywords.push_back({"METHOD", {"(ACTIV)"}, false});
  const std::vector<std::string> records = WizardFirstSubentryRecords(wizard, kDay);
  const std::vector<std::string> keys = Keys(records);
  const std::vector<std::string> expected = {"TITLE",    "AUTHOR", "INSTITUTE", "REFERENCE", "METHOD", "FACILITY",
                                             "SAMPLE",   "HISTORY", "ENDBIB",   "NOCOMMON",  "ENDSUBENT"};
  EXPECT_EQ(keys, expected);
  // AUTHOR is formatted with the second flag true, which gives "(J.Smith,A.Jones)" from "j.smith,
  // a.jones".
  EXPECT_EQ(records[1], FormatKeywordRecords("AUTHOR", {"j.smith, a.jones"}, false, true, false, false)[0]);
  EXPECT_EQ(records[1], "AUTHOR     (J.Smith,A.Jones)");
  EXPECT_TRUE(IsComplete(InEntry(records, 1)));
}

TEST(Obligatory, TheSixKeywords) {
  // REACTION and STATUS count as obligatory along with subentry 001's four.
  for (const char* k : {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "REACTION", "STATUS"}) EXPECT_TRUE(IsObligatoryKeyword(k));
  for (const char* k : {"SAMPLE", "ERR-ANALYS", "COMMENT"}) EXPECT_FALSE(IsObligatoryKeyword(k));
}

}  // namespace
}  // namespace quillet
