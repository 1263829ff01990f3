// The writer of "New EXFOR file": the records of the defaults, the accession number, the skeleton
// sizes of COMMON and DATA, the keyword orders, and every file read back whole by the scan.
#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "creation/entry_pattern.h"
#include "creation/entry_records.h"
#include "written_file.h"

namespace quillet {
namespace {

using creation_testing::IsComplete;
using creation_testing::Keys;

// A fixed day, so the dated records compare as exact strings.
constexpr CalendarDate kDay{2026, 12, 13};

// One entry in DataSubentries plus the always-written subentry 001 gives subentries 001 and 002.
EntryPattern TwoSubentries(const std::string& entry = "12345") {
  EntryPattern pattern;
  pattern.EntryText = entry;
  pattern.DataSubentries.resize(1);
  return pattern;
}

TEST(WriteEntry, DefaultsOfTwoSubentries) {
  const std::vector<std::string> records = WriteEntry(TwoSubentries(), kDay);
  const std::vector<std::string> expected = {
      "ENTRY", "SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "HISTORY", "ENDBIB", "NOCOMMON",
      "ENDSUBENT", "SUBENT", "BIB", "REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"};
  // Keys reduces each record to its keyword, so the whole record order is checked at once.
  EXPECT_EQ(Keys(records), expected);
  EXPECT_EQ(records[0], "ENTRY            12345   20261213");
  EXPECT_EQ(records[1], "SUBENT        12345001   20261213");
  // With the default keywords, HISTORY stands at index 7, right after REFERENCE; no FACILITY is
  // written.
  EXPECT_EQ(records[7], "HISTORY    (20261213C)");
  EXPECT_EQ(records[11], "SUBENT        12345002   20261213");
  EXPECT_TRUE(IsComplete(records));
}

TEST(WriteEntry, AccessionIsTheFirstFiveCharactersUpperCased) {
  // Only the first five characters are kept and upper-cased: "a1234xyz" gives "A1234".
  EXPECT_EQ(AccessionNumber("a1234xyz"), "A1234");
  EXPECT_EQ(AccessionNumber("12345"), "12345");
  const std::vector<std::string> records = WriteEntry(TwoSubentries("d0123extra"), kDay);
  // FieldText(record, 12, 23) reads the number field. The SUBENT number is the accession followed
  // by 001.
  EXPECT_EQ(FieldText(records[0], 12, 23), "D0123");
  EXPECT_EQ(FieldText(records[1], 12, 23), "D0123001");
}

TEST(WriteEntry, EveryDataSubentryHasItsOwnNumberAndPattern) {
  EntryPattern pattern = TwoSubentries();
  // Twenty data subentries plus 001 make 21. Only index 4, which is subentry 006, gets a DATA
  // table of 3 columns by 2 rows.
  pattern.DataSubentries.resize(20);
  pattern.DataSubentries[4].DataOn = true;
  pattern.DataSubentries[4].DataColumnCount = 3;
  pattern.DataSubentries[4].DataRowCount = 2;
  const std::vector<std::string> records = WriteEntry(pattern, kDay);
  MemoryLines page(records);
  const std::vector<TSubent> subentries = ParseStructure(page, KeywordCodes());
  ASSERT_EQ(subentries.size(), 21u);
  for (std::size_t k = 0; k < subentries.size(); ++k) {
    // Subentry k is numbered k + 1, zero-padded to three digits. For example, k = 5 gives
    // "12345006".
    EXPECT_EQ(subentries[k].Number, "12345" + PadLeftTo(std::to_string(k + 1), '0', 3));
    // Only the subentry with DataOn has HasData; every other one is written with NODATA.
    EXPECT_EQ(subentries[k].HasData, k == 5) << k;
  }
  EXPECT_EQ(subentries[5].DataFields, 3);
  EXPECT_EQ(subentries[5].DataRows, 2);
  EXPECT_TRUE(IsComplete(records));
}

TEST(WriteEntry, KeywordsInTheirWritingOrder) {
  EntryPattern pattern = TwoSubentries();
  // Every keyword each pattern offers is ticked.
  pattern.First.Keywords = KeywordChoice(kFirstSubentryKeywords.begin(), kFirstSubentryKeywords.end());
  pattern.DataSubentries[0].Keywords = KeywordChoice(kDataSubentryKeywords.begin(), kDataSubentryKeywords.end());
  const std::vector<std::string> keys = Keys(WriteEntry(pattern, kDay));
  // Keys 3 to 18 are subentry 001's keywords after ENTRY, SUBENT and BIB, in the order of
  // kFirstSubentryKeywords. The comparison also requires that list to have exactly 16 entries.
  const std::vector<std::string> first(keys.begin() + 3, keys.begin() + 3 + 16);
  EXPECT_EQ(first, std::vector<std::string>(kFirstSubentryKeywords.begin(), kFirstSubentryKeywords.end()));
  EXPECT_EQ(keys[19], "HISTORY");
  // The data subentry's keywords start at its REACTION. The 12 of kDataSubentryKeywords follow in
  // list order, and ENDBIB comes directly after them.
  const auto data = std::find(keys.begin() + 20, keys.end(), "REACTION");
  ASSERT_NE(data, keys.end());
  EXPECT_EQ(std::vector<std::string>(data, data + 12),
            std::vector<std::string>(kDataSubentryKeywords.begin(), kDataSubentryKeywords.end()));
  EXPECT_EQ(*(data + 12), "ENDBIB");
}

// The skeleton of a COMMON or DATA section: how many empty lines stand between its header and its
// end record.
struct SkeletonCase {
  const char* name;
  bool data;
  int columns;
  int rows;
  // emptyLines counts the records with an empty keyword expected between the header and its end
  // record.
  int emptyLines;
  int writtenColumns;  // the count on the header record
};

class SkeletonSize : public ::testing::TestWithParam<SkeletonCase> {};

// Turns on DATA or COMMON in the single data subentry and counts the records between the header
// and its end record, every one of which must have an empty keyword.
TEST_P(SkeletonSize, EmptyLinesBetweenHeaderAndEnd) {
  const SkeletonCase& c = GetParam();
  EntryPattern pattern = TwoSubentries();
  DataSubentryPattern& p = pattern.DataSubentries[0];
  if (c.data) {
    p.DataOn = true;
    p.DataColumnCount = c.columns;
    p.DataRowCount = c.rows;
  } else {
    p.CommonOn = true;
    p.CommonFieldCount = c.columns;
  }
  const std::vector<std::string> records = WriteEntry(pattern, kDay);
  const std::vector<std::string> keys = Keys(records);
  const char* head = c.data ? "DATA" : "COMMON";
  const auto begin = std::find(keys.begin(), keys.end(), head);
  const auto end = std::find(begin, keys.end(), c.data ? "ENDDATA" : "ENDCOMMON");
  ASSERT_NE(begin, keys.end());
  ASSERT_NE(end, keys.end());
  EXPECT_EQ(end - begin - 1, c.emptyLines);
  EXPECT_TRUE(std::all_of(begin + 1, end, [](const std::string& k) { return k.empty(); }));
  const std::string& header = records[static_cast<std::size_t>(begin - keys.begin())];
  // The header's field 12 to 23 holds the column count. For DATA, field 23 to 34 holds the row
  // count, clamped to 1 to 50.
  EXPECT_EQ(FieldInt(header, 12, 23), c.writtenColumns);
  if (c.data) {
    EXPECT_EQ(FieldInt(header, 23, 34), std::clamp(c.rows, 1, 50));
  }
  // After ENDCOMMON comes NODATA; after ENDDATA comes ENDSUBENT.
  EXPECT_EQ(*(end + 1), c.data ? "ENDSUBENT" : "NODATA");
  EXPECT_TRUE(IsComplete(records));
}

// With r = ceil(columns / 6) records per table row, COMMON gets 3r empty lines and DATA gets r *
// (2 + rows). For example, 8x3 gives 2 * 5 = 10 and 13x41 gives 3 * 43 = 129. Columns clamp to 1
// to 18 and rows to 1 to 50, so 0x0 gives 3 and 40x99 gives 156.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonSize,
    ::testing::Values(SkeletonCase{"Common1", false, 1, 0, 3, 1}, SkeletonCase{"Common6", false, 6, 0, 3, 6},
                      SkeletonCase{"Common7", false, 7, 0, 6, 7}, SkeletonCase{"Common13", false, 13, 0, 9, 13},
                      SkeletonCase{"Common18", false, 18, 0, 9, 18}, SkeletonCase{"Data1x1", true, 1, 1, 3, 1},
                      SkeletonCase{"Data8x3", true, 8, 3, 10, 8}, SkeletonCase{"Data6x50", true, 6, 50, 52, 6},
                      // more than 127 empty lines: written whole
                      SkeletonCase{"Data13x41", true, 13, 41, 129, 13},
                      SkeletonCase{"Data18x50", true, 18, 50, 156, 18},
                      // counts outside the controls' ranges are brought into them
                      SkeletonCase{"Data0x0", true, 0, 0, 3, 1}, SkeletonCase{"Data40x99", true, 40, 99, 156, 18},
                      SkeletonCase{"Common0", false, 0, 0, 3, 1}),
    [](const ::testing::TestParamInfo<SkeletonCase>& info) { return std::string(info.param.name); });

// Subentry 001's COMMON follows its ENDBIB. Seven fields need two records per row, so ENDCOMMON
// stands 7 keys after COMMON. ENDSUBENT follows directly, since subentry 001 is written without
// NODATA.
TEST(WriteEntry, CommonOfSubentry001) {
  EntryPattern pattern = TwoSubentries();
  pattern.First.CommonOn = true;
  pattern.First.CommonFieldCount = 7;
  const std::vector<std::string> keys = Keys(WriteEntry(pattern, kDay));
  const auto common = std::find(keys.begin(), keys.end(), "COMMON");
  ASSERT_NE(common, keys.end());
  EXPECT_EQ(*(common - 1), "ENDBIB");
  EXPECT_EQ(*(common + 7), "ENDCOMMON");
  EXPECT_EQ(*(common + 8), "ENDSUBENT");
}

}  // namespace
}  // namespace quillet
