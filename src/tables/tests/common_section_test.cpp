// Reading a COMMON section into the working table and writing it back in the five modes.
#include <gtest/gtest.h>

#include "tables/common_section.h"
#include "table_pages.h"

namespace quillet {
namespace {

using table_pages::Left;
using table_pages::Right;
using table_pages::Scan;

// Builds count columns numbered from 1. For example, Columns(2, "H") gives {H1, U1, 1.} and {H2,
// U2, 2.}. The tests compare these against what was written or read.
std::vector<TCmnRec> Columns(int count, const std::string& prefix) {
  std::vector<TCmnRec> out;
  for (int i = 1; i <= count; ++i)
    out.push_back({prefix + std::to_string(i), "U" + std::to_string(i), std::to_string(i) + "."});
  return out;
}

// SUBENT, BIB, ENDBIB, the given COMMON records, NODATA, ENDSUBENT.
MemoryLines PageWithCommon(const std::vector<std::string>& common) {
  // There is no ENTRY record, so Scan(page).front() is this subentry.
  std::vector<std::string> lines = {Left({"SUBENT", "12345002"}), Left({"BIB"}), Left({"ENDBIB"})};
  lines.insert(lines.end(), common.begin(), common.end());
  lines.push_back(Left({"NODATA"}));
  lines.push_back(Left({"ENDSUBENT"}));
  return MemoryLines(lines);
}

// Produces the COMMON records of an eight-column table through the same FillCommonTable and
// CommonSectionRecords path the editor uses.
std::vector<std::string> EightColumnSection() {
  TCommonTable table;
  FillCommonTable(Columns(8, "H"), false, table);
  return CommonSectionRecords(table);
}

// Six 11-character fields fit on a record, so eight columns need two lines per row. The output is
// the COMMON record, 2 heading lines, 2 unit lines, 2 value lines and ENDCOMMON, which is 8
// records. Headings are left-justified in their fields and values right-justified. The COMMON
// record carries 8 and 3 right-justified in 11-character fields.
TEST(CommonSectionTest, EightColumnsAreTwoRecordsPerRow) {
  const std::vector<std::string> records = EightColumnSection();
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(records[0], "COMMON               8          3");
  EXPECT_EQ(records[1], "H1         H2         H3         H4         H5         H6         ");
  EXPECT_EQ(records[2], "H7         H8         ");
  EXPECT_EQ(records[5], "         1.         2.         3.         4.         5.         6.");
  EXPECT_EQ(records[6], "         7.         8.");
  EXPECT_EQ(records[7], "ENDCOMMON  ");
}

// Reading back yields Count 8 and ReadLinesPerRow 2. Columns holds more slots than Count, so only
// the first eight are compared.
TEST(CommonSectionTest, EightColumnsReadBackAsWritten) {
  const MemoryLines page = PageWithCommon(EightColumnSection());
  TCommonTable table;
  ASSERT_TRUE(ReadCommonSection(page, Scan(page).front(), table));
  EXPECT_EQ(table.Count, 8);
  EXPECT_EQ(table.ReadLinesPerRow, 2);
  const std::vector<TCmnRec> read(table.Columns.begin(), table.Columns.begin() + 8);
  EXPECT_EQ(read, Columns(8, "H"));
}

// Each of the three texts is longer than 11 characters. Each record holds one field cut to its
// first 11 characters: "12345.6789012" becomes "12345.67890".
TEST(CommonSectionTest, HeadingsAndUnitsAreCutValuesKeepTheirFirstCharacters) {
  TCommonTable table;
  FillCommonTable({{"ABCDEFGHIJKLMN", "UNITSUNITSUNITS", "12345.6789012"}}, false, table);
  const std::vector<std::string> records = CommonSectionRecords(table);
  EXPECT_EQ(records[1], "ABCDEFGHIJK");
  EXPECT_EQ(records[2], "UNITSUNITSU");
  EXPECT_EQ(records[3], "12345.67890");
}

// FillCommonTable stops at 18 columns, so H19 and H20 are dropped and H18 sits at index 17.
TEST(CommonSectionTest, MoreThanEighteenColumnsOnlyTheFirstEighteenReachTheTable) {
  TCommonTable table;
  FillCommonTable(Columns(20, "H"), false, table);
  EXPECT_EQ(table.Count, 18);
  EXPECT_EQ(table.Columns[17].Heading, "H18");
}

// Sixteen existing columns are read, and the four new ones are appended with the second argument
// true. Only NEW1 and NEW2 fit under the limit of 18. EndCommonLine is 1-based and Lines() is
// 0-based, so index EndCommonLine is the line after ENDCOMMON. That line must be NODATA, so no old
// record is left behind.
TEST(CommonSectionTest, AddColumnsToSixteenKeepsEighteen) {
  TCommonTable existing;
  FillCommonTable(Columns(16, "OLD"), false, existing);
  MemoryLines page = PageWithCommon(CommonSectionRecords(existing));
  const TSubent subent = Scan(page).front();
  TCommonTable table;
  ASSERT_TRUE(ReadCommonSection(page, subent, table));
  FillCommonTable(Columns(4, "NEW"), true, table);
  ASSERT_TRUE(WriteCommonSection(page, table, CommonInputMode::AddColumns, subent));
  const TSubent after = Scan(page).front();
  EXPECT_EQ(after.CommonFields, 18);
  TCommonTable written;
  ReadCommonSection(page, after, written);
  EXPECT_EQ(written.Columns[15].Heading, "OLD16");
  EXPECT_EQ(written.Columns[16].Heading, "NEW1");
  EXPECT_EQ(written.Columns[17].Heading, "NEW2");
  EXPECT_EQ(page.Lines()[static_cast<std::size_t>(after.EndCommonLine)], "NODATA");
}

TEST(CommonSectionTest, ReplacingAnEmptySectionRemovesExactlyItsTwoRecords) {
  // The empty section is just the COMMON record with 0 columns and its ENDCOMMON.
  MemoryLines page = PageWithCommon({Left({"COMMON", "0", "3"}), Left({"ENDCOMMON"})});
  TCommonTable table;
  FillCommonTable(Columns(1, "H"), false, table);
  ASSERT_TRUE(WriteCommonSection(page, table, CommonInputMode::Replace, Scan(page).front()));
  // The expected page is complete. Exactly the two old records are gone, and the new five-record
  // section sits between ENDBIB and NODATA.
  EXPECT_EQ(page.Lines(), (std::vector<std::string>{"SUBENT     12345002", "BIB", "ENDBIB",
                                                    "COMMON               1          3", "H1         ",
                                                    "U1         ", "         1.", "ENDCOMMON  ", "NODATA",
                                                    "ENDSUBENT"}));
}

// commonLine and lineCount are read only when written is true.
struct ModeCase {
  const char* name;
  std::vector<std::string> common;  // the subentry's own COMMON records
  CommonInputMode mode;
  bool written;
  int commonLine;  // line of the new COMMON record (1-based)
  int lineCount;
};

class WriteCommonModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WriteCommonModeTest, WritesWhereTheModeSays) {
  const ModeCase& c = GetParam();
  MemoryLines page = PageWithCommon(c.common);
  // Copied before the write so that a refused write can be checked to leave every line as it was.
  const MemoryLines before = page;
  TCommonTable table;
  FillCommonTable(Columns(2, "H"), false, table);
  ASSERT_EQ(WriteCommonSection(page, table, c.mode, Scan(page).front()), c.written);
  if (!c.written) {
    EXPECT_EQ(page.Lines(), before.Lines());
    return;
  }
  // commonLine is 1-based, so it is shifted to index Lines().
  EXPECT_EQ(page.Lines()[static_cast<std::size_t>(c.commonLine - 1)], "COMMON               2          3");
  EXPECT_EQ(page.LineCount(), c.lineCount);
}

// A two-column section: the COMMON record, headings, units, values right-justified, and ENDCOMMON,
// which is five records.
const std::vector<std::string> kTwoColumns = {Left({"COMMON", "2", "3"}), Left({"A", "B"}), Left({"U", "V"}),
                                              Right({"1.", "2."}), Left({"ENDCOMMON"})};

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteCommonModeTest,
    ::testing::Values(
        ModeCase{"Replace", kTwoColumns, CommonInputMode::Replace, true, 4, 10},
        ModeCase{"ReplaceNeedsCommon", {Left({"NOCOMMON"})}, CommonInputMode::Replace, false, 0, 0},
        ModeCase{"ReplaceNoCommon", {Left({"NOCOMMON"})}, CommonInputMode::ReplaceNoCommon, true, 4, 10},
        ModeCase{"ReplaceNoCommonNeedsNoCommon", kTwoColumns, CommonInputMode::ReplaceNoCommon, false, 0, 0},
        ModeCase{"AfterBib", {}, CommonInputMode::AfterBib, true, 4, 10},
        // A second COMMON section before the last line of the file, without asking.
        ModeCase{"EndOfFile", kTwoColumns, CommonInputMode::EndOfFile, true, 10, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommonSectionTest, MoreThanEighteenDeclaredColumnsAreRefused) {
  // The declared column count of 19 is over 18. Reading fails before any column is taken, so Count
  // stays 0.
  const MemoryLines page = PageWithCommon({Left({"COMMON", "19", "3"}), Left({"ENDCOMMON"})});
  TCommonTable table;
  EXPECT_FALSE(ReadCommonSection(page, Scan(page).front(), table));
  EXPECT_EQ(table.Count, 0);
}

}  // namespace
}  // namespace quillet
