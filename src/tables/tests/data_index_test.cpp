// The index of the data tables of a file.
#include <gtest/gtest.h>

#include "tables/data_index.h"
#include "table_pages.h"

namespace quillet {
namespace {

using table_pages::Left;
using table_pages::Right;

// A subentry with a two-line REACTION and a STATUS. With data, the DATA record holds 7 columns and
// 2 lines per row, right-justified after the keyword field. That gives 6+1 headings, 6+1 units and
// two rows of two value lines, then ENDDATA. Without data, a NODATA record takes its place.
std::vector<std::string> Subentry(const std::string& number, bool withData) {
  std::vector<std::string> lines = {Left({"SUBENT", number}), Left({"BIB"}),
                                    "REACTION   (1-H-1(N,G)2-H-2,,SIG)", "           continued",
                                    Left({"STATUS", "(TABLE)"}), Left({"ENDBIB"}), Left({"NOCOMMON"})};
  if (withData) {
    for (const auto& l : {"DATA       " + Right({"7", "2"}), Left({"A", "B", "C", "D", "E", "F"}), Left({"G"}),
                          Left({"U", "U", "U", "U", "U", "U"}), Left({"V"}), Right({"1."}), Right({"2."}),
                          Right({"3."}), Right({"4."}), Left({"ENDDATA"})})
      lines.push_back(l);
  } else {
    lines.push_back(Left({"NODATA"}));
  }
  lines.push_back(Left({"ENDSUBENT"}));
  return lines;
}

TEST(DataIndexTest, TablesAndNoSubentRecordsInFileOrder) {
  std::vector<std::string> lines = {Left({"ENTRY", "12345"})};
  for (const auto& l : Subentry("12345001", false)) lines.push_back(l);
  for (const auto& l : Subentry("12345002", true)) lines.push_back(l);
  lines.push_back(Left({"NOSUBENT", "12345003"}));
  lines.push_back(Left({"ENDENTRY"}));
  const DataIndex index = BuildDataIndex(MemoryLines(lines));
  ASSERT_EQ(index.size(), 2u);
  // The caption uses the last three digits of the subentry number.
  EXPECT_EQ(SubentryCaption(index[0]), "SUBENTRY 002");
  EXPECT_FALSE(index[0].IsNoSubent);
  EXPECT_EQ(index[0].Fields, 7);
  EXPECT_EQ(index[0].LinesPerRow, 2);
  EXPECT_EQ(index[0].Rows, 2);
  EXPECT_EQ(index[0].DataLine, 18);
  EXPECT_EQ(index[0].FirstDataLine, 23);
  EXPECT_EQ(index[0].EndDataLine, 27);
  EXPECT_EQ(index[0].Headings[6], "G");
  EXPECT_EQ(index[0].Units[6], "V");
  // The continuation line is trimmed and joined to the first line with one space.
  EXPECT_EQ(index[0].Reaction, "(1-H-1(N,G)2-H-2,,SIG) continued");
  EXPECT_EQ(index[0].Status, "(TABLE)");
  EXPECT_EQ(index[1].SubentNo, "003");
  EXPECT_TRUE(index[1].IsNoSubent);
}

// A history text that mentions NOSUBENT is no NOSUBENT record.
TEST(DataIndexTest, TheWordNoSubentInTextIsNotARecord) {
  // Inserted after BIB, the HISTORY line is not recognized as a NOSUBENT record, and the subentry
  // has no table, so the index stays empty.
  std::vector<std::string> lines = Subentry("12345001", false);
  lines.insert(lines.begin() + 2, "HISTORY    (20231201U) Subentries replaced by NOSUBENT.");
  EXPECT_TRUE(BuildDataIndex(MemoryLines(lines)).empty());
}

// 3005 NOSUBENT records all reach the index. The last is 12348004 (5000 + 3004), whose last three
// digits are "004".
TEST(DataIndexTest, GrowsPastThreeThousandTables) {
  std::vector<std::string> lines;
  for (int i = 0; i < 3005; ++i) lines.push_back(Left({"NOSUBENT", "1234" + std::to_string(5000 + i)}));
  const DataIndex index = BuildDataIndex(MemoryLines(lines));
  ASSERT_EQ(index.size(), 3005u);
  EXPECT_EQ(index.back().SubentNo, "004");
}

// Column 12 of the DATA record must be blank: the column count stands right-justified.
TEST(DataIndexTest, DataRecordWithColumnTwelveTakenIsNoTable) {
  std::vector<std::string> lines = Subentry("12345002", true);
  // Index 7 is the DATA record. Left places "7" starting in column 12.
  lines[7] = Left({"DATA", "7", "2"});
  EXPECT_TRUE(BuildDataIndex(MemoryLines(lines)).empty());
}

TEST(DataIndexTest, TableWithoutEndDataIsNotIndexed) {
  std::vector<std::string> lines = Subentry("12345002", true);
  // end() - 2 is ENDDATA, because ENDSUBENT is the last line.
  lines.erase(lines.end() - 2);
  EXPECT_TRUE(BuildDataIndex(MemoryLines(lines)).empty());
}

}  // namespace
}  // namespace quillet
