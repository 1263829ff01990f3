/*
 * Tests ParseStructure, which scans EXFOR text lines with the fixture keyword codes and returns
 * the subentry records it keeps, NOSUBENT records included. Each test checks the 1-based line
 * numbers, counts, flags and texts the scan stores in TSubent. The checks cover section records
 * that are missing or empty, counts left out of a record, and the limits that stop the scan early.
 * When a limit stops the scan, the records built so far are still returned.
 */
#include "core/structure.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "structure_fixtures.h"

namespace quillet {
namespace {

// Line numbers in the results are 1-based positions in the given text.
std::vector<TSubent> Scan(const std::vector<std::string>& text) {
  return ParseStructure(MemoryLines(text), fixtures::Keywords());
}

TEST(ParseStructureTest, SmallEntrySubentries) {
  const auto subs = Scan(fixtures::SmallEntry());
  ASSERT_EQ(subs.size(), 4u);

  const TSubent& first = subs[0];
  EXPECT_EQ(first.SubentLine, 2);
  EXPECT_EQ(first.EndSubentLine, 14);
  EXPECT_EQ(first.Number, "12345001");
  EXPECT_EQ(first.SeqNo, 1);
  EXPECT_EQ(first.BibLine, 3);
  EXPECT_EQ(first.EndBibLine, 8);
  ASSERT_EQ(first.KeywordCount, 2);  // the misspelt TITEL is no keyword
  EXPECT_EQ(first.Keywords[0].Name, "TITLE");
  EXPECT_EQ(first.Keywords[0].Line, 4);
  EXPECT_EQ(first.Keywords[1].Name, "AUTHOR");
  EXPECT_EQ(first.Keywords[1].Line, 6);
  EXPECT_TRUE(first.HasCommon);
  EXPECT_EQ(first.CommonLine, 9);
  EXPECT_EQ(first.EndCommonLine, 13);
  EXPECT_EQ(first.CommonFields, 1);
  EXPECT_FALSE(first.CommonIsEmpty);
  EXPECT_FALSE(first.HasData);
  EXPECT_EQ(first.DataLine, 0);

  const TSubent& second = subs[1];
  EXPECT_EQ(second.SubentLine, 15);
  EXPECT_EQ(second.Number, "12345002");
  EXPECT_EQ(second.SeqNo, 2);
  EXPECT_EQ(second.ReactionText, "1(92-U-235(N,F),,SIG) and more (last piece)");
  EXPECT_EQ(second.StatusText, "(TABLE)");
  EXPECT_FALSE(second.HasCommon);
  // NOCOMMON leaves HasCommon false but records its own line as both the start and the end of the
  // common section.
  EXPECT_EQ(second.CommonLine, 22);
  EXPECT_EQ(second.EndCommonLine, 22);
  EXPECT_TRUE(second.HasData);
  EXPECT_EQ(second.DataLine, 23);
  EXPECT_EQ(second.DataFields, 8);
  EXPECT_EQ(second.LinesPerRow, 2);
  EXPECT_EQ(second.FirstDataLine, 28);
  EXPECT_EQ(second.DataRows, 2);
  EXPECT_EQ(second.EndDataLine, 32);
  EXPECT_EQ(second.Headings[1], "DATA");
  EXPECT_EQ(second.Headings[7], "E5");
  EXPECT_EQ(second.Units[0], "MEV");
  EXPECT_EQ(second.Units[7], "NO-DIM");
  // The heading and unit arrays are longer than the field count; entries past the 8 fields stay
  // empty.
  EXPECT_EQ(second.Units[8], "");
  // A SUBENT record flagged X starts nothing: its ENDSUBENT closes the subentry before it again.
  EXPECT_EQ(second.EndSubentLine, 37);

  const TSubent& nosub = subs[2];
  EXPECT_TRUE(nosub.IsNoSubent);
  EXPECT_EQ(nosub.SubentLine, 38);
  EXPECT_EQ(nosub.EndSubentLine, 38);
  // The sequence number comes from the NOSUBENT record's number. A NOSUBENT has no BIB, so BibLine
  // keeps its none value of -1.
  EXPECT_EQ(nosub.SeqNo, 4);
  EXPECT_EQ(nosub.BibLine, -1);

  const TSubent& last = subs[3];
  EXPECT_EQ(last.SeqNo, 5);
  EXPECT_FALSE(last.HasData);
  // NODATA behaves like NOCOMMON: HasData is false, and DataLine and EndDataLine both point at the
  // NODATA line.
  EXPECT_EQ(last.DataLine, 44);
  EXPECT_EQ(last.EndDataLine, 44);
  EXPECT_EQ(last.KeywordCount, 1);
}

// In a new record, "none" is 0 for SubentLine and DataLine but -1 for the end and BIB lines.
TEST(ParseStructureTest, NewSubentHasNoneValues) {
  const TSubent s;
  EXPECT_EQ(s.SubentLine, 0);
  EXPECT_EQ(s.EndSubentLine, -1);
  EXPECT_EQ(s.BibLine, -1);
  EXPECT_EQ(s.EndBibLine, -1);
  EXPECT_EQ(s.DataLine, 0);
  EXPECT_FALSE(s.HasData);
}

// A SUBENT record too short to hold a number gives an empty Number, yet it still opens a subentry
// that its ENDSUBENT closes.
TEST(ParseStructureTest, ShortSubentRecordHasNoNumber) {
  const auto subs = Scan({"SUBENT", "ENDSUBENT"});
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(subs[0].Number, "");
  EXPECT_EQ(subs[0].EndSubentLine, 2);
}

TEST(ParseStructureTest, ZeroFieldsCountsHeadingsOnTheFirstHeadingLine) {
  const auto subs = Scan({"SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "DATA",
                          "EN         DATA       ERR-T", "MEV        MB         MB", "        1.0        2.0        0.1",
                          "ENDDATA", "ENDSUBENT"});
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(subs[0].DataFields, 3);
  EXPECT_EQ(subs[0].LinesPerRow, 1);
  EXPECT_EQ(subs[0].Headings[2], "ERR-T");
  EXPECT_EQ(subs[0].Units[2], "MB");
  EXPECT_EQ(subs[0].FirstDataLine, 8);
  EXPECT_EQ(subs[0].DataRows, 1);
}

TEST(ParseStructureTest, SectionWordsInsideBibEndIt) {
  // No ENDBIB: DATA leaves BIB and is read as the DATA record.
  const auto subs = Scan({"SUBENT        12345002", "BIB", "TITLE      x", "DATA                 1          1", "EN",
                          "MEV", "        1.0", "ENDDATA", "ENDSUBENT"});
  ASSERT_EQ(subs.size(), 1u);
  // Without ENDBIB, EndBibLine keeps its none value, but the TITLE read before DATA still counts.
  EXPECT_EQ(subs[0].EndBibLine, -1);
  EXPECT_EQ(subs[0].DataLine, 4);
  EXPECT_EQ(subs[0].DataRows, 1);
  EXPECT_EQ(subs[0].KeywordCount, 1);
}

// COMMON declaring 0 fields is flagged as empty rather than missing.
TEST(ParseStructureTest, EmptyCommonSectionIsNoted) {
  const auto subs = Scan({"SUBENT        12345002", "BIB", "ENDBIB", "COMMON               0          3", "ENDCOMMON",
                          "NODATA", "ENDSUBENT"});
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_TRUE(subs[0].CommonIsEmpty);
  EXPECT_EQ(subs[0].CommonFields, 0);
}

// DATA declares 20 fields on 1 line per row, but four heading lines of six names each would bring
// 24. The scan stops inside subentry 2. That record is kept with ScanStopped, together with the
// headings read so far: index 17 is the last name on the third line. Subentry 12345003 is never
// reached.
TEST(ParseStructureTest, TooManyHeadingsStopsTheScanKeepingWhatWasBuilt) {
  std::vector<std::string> text = {"SUBENT        12345001", "BIB", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT",
                                   "SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "DATA                20          1"};
  for (int i = 0; i < 4; ++i) text.push_back("A          B          C          D          E          F");
  text.insert(text.end(), {"ENDDATA", "ENDSUBENT", "SUBENT        12345003", "ENDSUBENT"});
  const auto subs = Scan(text);
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_FALSE(subs[0].ScanStopped);
  EXPECT_TRUE(subs[1].ScanStopped);
  EXPECT_EQ(subs[1].Headings[17], "F");
}

// A field count of 300 does not fit a signed byte. The scan stops with the subentry kept and
// DataLine still 0, so the DATA record is not recorded.
TEST(ParseStructureTest, DataFieldCountOutsideSignedByteStopsTheScan) {
  const auto subs = Scan({"SUBENT        12345002", "BIB", "ENDBIB", "NOCOMMON", "DATA               300          1",
                          "ENDDATA", "ENDSUBENT", "SUBENT        12345003", "ENDSUBENT"});
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_TRUE(subs[0].ScanStopped);
  EXPECT_EQ(subs[0].DataLine, 0);
}

TEST(ParseStructureTest, AtMostFiftyKeywordsAreRecorded) {
  std::vector<std::string> text = {"SUBENT        12345001", "BIB"};
  for (int i = 0; i < 55; ++i) text.push_back("TITLE      line " + std::to_string(i));
  text.insert(text.end(), {"ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"});
  const auto subs = Scan(text);
  ASSERT_EQ(subs.size(), 1u);
  EXPECT_EQ(subs[0].KeywordCount, kMaxKeywords);
  EXPECT_EQ(subs[0].Keywords[49].Line, 52);
  EXPECT_EQ(subs[0].EndBibLine, 58);
}

// The tests expect ERR-ANALYSA(ERR-1) to be recorded as ERR-ANALYS. A tab after REACTION separates
// the keyword from its text, and the reaction text starts after the tab.
TEST(ParseStructureTest, PointerKeywordAndTabsInKeywordRecords) {
  const auto subs = Scan({"SUBENT        12345002", "BIB", "ERR-ANALYSA(ERR-1) x", "REACTION\t(1-H-1(N,EL),,SIG)",
                          "ENDBIB", "ENDSUBENT"});
  ASSERT_EQ(subs.size(), 1u);
  ASSERT_EQ(subs[0].KeywordCount, 2);
  EXPECT_EQ(subs[0].Keywords[0].Name, "ERR-ANALYS");
  EXPECT_EQ(subs[0].Keywords[1].Name, "REACTION");
  EXPECT_EQ(subs[0].ReactionText, "(1-H-1(N,EL),,SIG)");
}

}  // namespace
}  // namespace quillet
