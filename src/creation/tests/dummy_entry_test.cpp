// The dummy entry's writer: every keyword of subentry 001 and REACTION and STATUS of every data
// subentry written even without text, STATUS "(UNOBT)" from the reset records, COMMON from the
// frame's columns, NODATA everywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records.h"
#include "creation/dummy_entry.h"
#include "entry_checks.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;
using testing_support::ExpectCompleteEntry;

// A fixed day for every WriteEntry call, so the dated ENTRY, SUBENT and HISTORY records can be
// compared as exact strings.
constexpr CalendarDate kDay{2026, 12, 13};

// Builds a dummy with accession "12345" and the given count of subentries, subentry 001 included.
// ResetForDummy gives the data subentries their reset records, which the first test shows include
// STATUS "(UNOBT)".
DummyEntry NewDummy(int subentries) {
  DummyEntry entry;
  entry.accession = "12345";
  entry.subentryCount = subentries;
  entry.subentries.ResetForDummy();
  return entry;
}

// Cuts one subentry out of the records: from the SUBENT record whose number field starts with
// number, through the next ENDSUBENT inclusive.
Lines Subentry(const Lines& records, const std::string& number) {
  std::size_t i = 0;
  while (i < records.size() && !records[i].starts_with("SUBENT        " + number)) ++i;
  // The ENDSUBENT search starts at the SUBENT found, so it closes that subentry and not an earlier
  // one. When no SUBENT matches, i is records.size() and the empty result follows.
  std::size_t j = i;
  while (j < records.size() && !records[j].starts_with("ENDSUBENT")) ++j;
  // A missing or unclosed subentry gives an empty vector.
  if (j >= records.size()) return {};
  // The range ends at j + 1 so the ENDSUBENT record itself is included; the casts give the signed
  // offsets that iterator arithmetic needs.
  return Lines(records.begin() + static_cast<std::ptrdiff_t>(i), records.begin() + static_cast<std::ptrdiff_t>(j) + 1);
}

// Accession "12345", nothing typed, "CREATE".
TEST(DummyEntryTest, NothingTypedGivesEveryKeywordAlone) {
  // Subentry 001 has every keyword with nothing after it and HISTORY carries the day. The data
  // subentry holds only REACTION and STATUS, then NOCOMMON and NODATA.
  const Lines expected = {
      "ENTRY            12345   20261213",
      "SUBENT        12345001   20261213",
      "BIB        ",
      "TITLE      ",
      "AUTHOR     ",
      "INSTITUTE  ",
      "REFERENCE  ",
      "FACILITY   ",
      "HISTORY    (20261213C)",
      "ENDBIB     ",
      "NOCOMMON   ",
      "ENDSUBENT  ",
      "SUBENT        12345002   20261213",
      "BIB        ",
      "REACTION   ",
      "STATUS     (UNOBT)",
      "ENDBIB     ",
      "NOCOMMON   ",
      "NODATA     ",
      "ENDSUBENT  ",
      "ENDENTRY   "};
  const Lines records = WriteEntry(NewDummy(2), kDay);
  EXPECT_EQ(records, expected);
  // ExpectCompleteEntry parses the written records again, so the structure the scan reads must
  // agree with the strings compared above.
  const std::vector<TSubent> subentries = ExpectCompleteEntry(records);
  ASSERT_EQ(subentries.size(), 2U);
  // subentries[1] is subentry 002; its STATUS text keeps the reset default.
  EXPECT_EQ(subentries[1].StatusText.find("(UNOBT)") != std::string::npos, true);
}

// A STATUS emptied by the user gives the keyword alone.
TEST(DummyEntryTest, EmptiedStatusStandsAlone) {
  DummyEntry entry = NewDummy(2);
  // Clearing subentry 2's STATUS text leaves the keyword with nothing after it, instead of the
  // default "(UNOBT)".
  entry.subentries.Of(2).KeyText[kKeyStatus].clear();
  const Lines two = Subentry(WriteEntry(entry, kDay), "12345002");
  // Eight records (SUBENT, BIB, REACTION, STATUS, ENDBIB, NOCOMMON, NODATA, ENDSUBENT) put STATUS
  // at index 3.
  ASSERT_EQ(two.size(), 8U);
  EXPECT_EQ(two[3], "STATUS     ");
}

// Three subentries, each with its own REACTION; texts of subentry 001 written in their order.
TEST(DummyEntryTest, EachSubentryItsOwnReaction) {
  DummyEntry entry = NewDummy(3);
  entry.title = {"Capture cross sections"};
  // Typed in lower case with a blank after the comma, this is written as "(B.C.Jones,D.Smith)":
  // parentheses added, the blank dropped, initials and names capitalised.
  entry.author = {"b.c.jones, d.smith"};
  entry.facility = {"(VDG,1USALAS)"};
  entry.subentries.Of(2).ReactionLines = {"(79-AU-197(N,G)79-AU-198,,SIG)"};
  entry.subentries.Of(3).ReactionLines = {"(79-AU-197(N,2N)79-AU-196,,SIG)"};
  const Lines records = WriteEntry(entry, kDay);
  const std::vector<TSubent> subentries = ExpectCompleteEntry(records);
  ASSERT_EQ(subentries.size(), 3U);
  EXPECT_EQ(subentries[1].ReactionText, "(79-AU-197(N,G)79-AU-198,,SIG)");
  EXPECT_EQ(subentries[2].ReactionText, "(79-AU-197(N,2N)79-AU-196,,SIG)");
  // Records 3 to 7 follow ENTRY, SUBENT and BIB in subentry 001, in the order TITLE, AUTHOR,
  // INSTITUTE, REFERENCE, FACILITY.
  EXPECT_EQ(records[3], "TITLE      Capture cross sections");
  EXPECT_EQ(records[4], "AUTHOR     (B.C.Jones,D.Smith)");
  EXPECT_EQ(records[7], "FACILITY   (VDG,1USALAS)");
}

// headingRecords is how many records each of headings, units and values takes in the COMMON
// section.
struct DummyCommonCase {
  const char* name;
  int columns;
  std::size_t headingRecords;  // 0: NOCOMMON
};

class DummyCommonTest : public ::testing::TestWithParam<DummyCommonCase> {};

// No column gives NOCOMMON; 7 columns give two records each of headings, units and values.
TEST_P(DummyCommonTest, CommonFromTheColumns) {
  const DummyCommonCase& c = GetParam();
  DummyEntry entry = NewDummy(2);
  std::vector<TCmnRec> columns;
  // Column i gets heading "EN-RSL" followed by i, unit "KEV" and value "0.5".
  for (int i = 1; i <= c.columns; ++i) columns.push_back({"EN-RSL" + std::to_string(i), "KEV", "0.5"});
  entry.subentries.Of(2).SetCommonColumns(columns);
  const Lines records = WriteEntry(entry, kDay);
  const std::vector<TSubent> subentries = ExpectCompleteEntry(records);
  const Lines two = Subentry(records, "12345002");
  if (c.headingRecords == 0) {
    EXPECT_FALSE(subentries[1].HasCommon);
    // In the slice, NOCOMMON stands at index 5, after SUBENT, BIB, REACTION, STATUS and ENDBIB.
    EXPECT_EQ(two[5], "NOCOMMON   ");
    return;
  }
  ASSERT_TRUE(subentries[1].HasCommon);
  EXPECT_EQ(subentries[1].CommonFields, c.columns);
  // CommonLine and EndCommonLine are made relative to the SUBENT line so that they index the slice
  // two.
  const auto common = static_cast<std::size_t>(subentries[1].CommonLine - subentries[1].SubentLine);
  const auto end = static_cast<std::size_t>(subentries[1].EndCommonLine - subentries[1].SubentLine);
  // The records strictly between COMMON and ENDCOMMON are headings, units and values, each
  // headingRecords long. For example, 7 columns give 2 each, 6 records in all.
  EXPECT_EQ(end - common - 1, 3 * c.headingRecords);
  EXPECT_EQ(two[end + 1], "NODATA     ");
}

// The counts straddle six fields to a record: 1 and 6 columns need one record per row, 7 need two,
// and 18 need three.
INSTANTIATE_TEST_SUITE_P(Columns, DummyCommonTest,
                         ::testing::Values(DummyCommonCase{"None", 0, 0}, DummyCommonCase{"One", 1, 1},
                                           DummyCommonCase{"Six", 6, 1}, DummyCommonCase{"Seven", 7, 2},
                                           DummyCommonCase{"Eighteen", 18, 3}),
                         [](const ::testing::TestParamInfo<DummyCommonCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quillet
