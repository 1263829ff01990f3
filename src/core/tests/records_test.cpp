/*
 * Pins down the fixed-column text rules of the entry format. These cover section words and keyword
 * labels padded to eleven columns, the padding and cutting helpers, date stamps, and header
 * records built at fixed columns. They also cover reading fields by column range, line keys,
 * rebuilding flagged headers, normalizing to 80 columns and expanding tabs. Every record builder
 * takes its date explicitly, so fixing it with kDay makes the expected records exact strings.
 * Column arguments are 1-based with an exclusive end, as the cases show: FieldText(record, 12, 23)
 * reads columns 12 to 22, and the value comes back trimmed.
 */
#include "core/records.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A fixed date, so that the records built below compare as exact strings.
const CalendarDate kDay{2026, 3, 7};

// Each word is left-aligned in an eleven-column field. KeywordLabel takes a 1-based index into a
// fixed keyword order, and KeywordIndex maps a name back to that index, giving 0 for a name it
// does not know.
TEST(SectionWordsTest, WordsArePaddedToElevenInTheirFixedOrder) {
  EXPECT_EQ(SectionWord(kBib), "BIB        ");
  EXPECT_EQ(SectionWord(kEndCommon), "ENDCOMMON  ");
  EXPECT_EQ(SectionWord(kNoSubent), "NOSUBENT   ");
  EXPECT_EQ(SectionWord(kEntry), "ENTRY      ");
  EXPECT_EQ(KeywordLabel(kHistoryKeywordIndex), "HISTORY    ");
  EXPECT_EQ(KeywordLabel(1), "ADD-RES    ");
  EXPECT_EQ(KeywordLabel(37), "TITLE      ");
  EXPECT_EQ(KeywordIndex("REACTION"), 31);
  EXPECT_EQ(KeywordIndex("NOT-A-KEY"), 0);
}

// PadLeftTo always cuts a longer text to the width and keeps the left part, so "1234567" becomes
// "12345". PadRightTo cuts only when asked to. An empty text becomes all padding.
struct PadCase {
  std::string text;
  int width;
  bool cut;
  std::string left;   // PadLeftTo with '0'
  std::string right;  // PadRightTo
};

class PadTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadTest, PadsAndCuts) {
  const PadCase& c = GetParam();
  EXPECT_EQ(PadLeftTo(c.text, '0', c.width), c.left);
  EXPECT_EQ(PadRightTo(c.text, c.width, c.cut), c.right);
}

INSTANTIATE_TEST_SUITE_P(Cases, PadTest,
                         ::testing::Values(PadCase{"12", 5, false, "00012", "12   "},
                                           PadCase{"12345", 5, false, "12345", "12345"},
                                           PadCase{"1234567", 5, false, "12345", "1234567"},
                                           PadCase{"1234567", 5, true, "12345", "12345"},
                                           PadCase{"", 3, true, "000", "   "}));

// The tail is placed at the given 1-based column. A short head is padded with blanks. A long head
// is cut to column minus one characters, so "ABCDEFG" becomes "ABCD" for column 5.
TEST(PlaceAtColumnTest, TailStartsInTheGivenColumn) {
  EXPECT_EQ(PlaceAtColumn("AB", 5, "X"), "AB  X");
  EXPECT_EQ(PlaceAtColumn("ABCDEFG", 5, "X"), "ABCDX");
  // The stamp is placed the same way: here it starts in column 4.
  EXPECT_EQ(StampAtColumn("A", 4, kDay), "A  20260307");
}

// DateStamp writes YYYYMMDD with the month and day zero-padded, so any date, including Today(),
// gives eight characters.
TEST(DateStampTest, MonthAndDayAreZeroPadded) {
  EXPECT_EQ(DateStamp({2003, 1, 5}), "20030105");
  EXPECT_EQ(DateStamp({1999, 12, 31}), "19991231");
  EXPECT_EQ(DateStamp(Today()).size(), 8u);
}

// The entry number and the three-digit subentry number (2 becomes 002) are right-aligned in
// columns 12 to 22. The date starts at column 26, giving 33 characters in all.
TEST(HeaderRecordTest, SubentRecordHasNumberAndDateInTheirColumns) {
  const std::string record = MakeSubentRecord("12345", 2, kDay);
  EXPECT_EQ(record, "SUBENT        12345002   20260307");
  ASSERT_EQ(record.size(), 33u);
  EXPECT_EQ(FieldText(record, 12, 23), "12345002");
  EXPECT_EQ(record.substr(25, 8), "20260307");
}

// When the flag is set, C goes in column 11. The entry number ends in column 22. A given date is
// used as it stands; with std::nullopt the record takes kDay's stamp instead.
TEST(HeaderRecordTest, EntryRecordWithFlagAndGivenDate) {
  const std::string record = MakeEntryRecord("A1234", std::string_view("19990101"), true, kDay);
  EXPECT_EQ(record, "ENTRY     C      A1234   19990101");
  EXPECT_EQ(MakeEntryRecord("A1234", std::nullopt, false, kDay), "ENTRY            A1234   20260307");
}

TEST(HeaderRecordTest, FlaggedSubentAndNosubent) {
  EXPECT_EQ(MakeFlaggedSubentRecord("12345002", false, "C", kDay), "SUBENT    C   12345002   20260307");
  EXPECT_EQ(MakeFlaggedSubentRecord("12345003", true, "Idle", kDay), "NOSUBENT  I   12345003   20260307");
}

// With true, the A record leaves the keyword field blank, which is the form of a continuation
// line.
TEST(HeaderRecordTest, HistoryRecords) {
  EXPECT_EQ(MakeHistoryCRecord(kDay), "HISTORY    (20260307C)");
  EXPECT_EQ(MakeHistoryARecord(false, kDay), "HISTORY    (20260307A)");
  EXPECT_EQ(MakeHistoryARecord(true, kDay), "           (20260307A)");
}

TEST(HeaderRecordTest, CommonAndDataRecords) {
  // Eight fields need two lines per row, yet the second number of COMMON stays 3.
  EXPECT_EQ(MakeCommonRecord(8), "COMMON               8          3");
  // The DATA record has the field count right-aligned in columns 12 to 22 and the row count
  // right-aligned in columns 23 to 33. It stays 33 characters even for the largest values tried.
  EXPECT_EQ(MakeDataRecord(3, 125), "DATA                 3        125");
  EXPECT_EQ(MakeDataRecord(18, 32000).size(), 33u);
}

// Each field is read three ways: as trimmed text, as an integer (-1 when it is not a whole
// number), and as a FloatField whose ok flag is false for text that is not a number. A line
// shorter than the range reads as empty, and a comma in place of a decimal point is not accepted.
struct FieldCase {
  std::string line;
  int first;
  int end;
  std::string text;
  int integer;
  bool numberOk;
  double number;
};

class FieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldTest, ReadsTextIntegerAndNumber) {
  const FieldCase& c = GetParam();
  EXPECT_EQ(FieldText(c.line, c.first, c.end), c.text);
  EXPECT_EQ(FieldInt(c.line, c.first, c.end), c.integer);
  const FloatField f = FieldFloat(c.line, c.first, c.end);
  EXPECT_EQ(f.ok, c.numberOk);
  EXPECT_DOUBLE_EQ(f.value, c.number);
  EXPECT_EQ(f.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTest,
    ::testing::Values(FieldCase{"DATA                12          3", 12, 23, "12", 12, true, 12.0},
                      FieldCase{"DATA       ABCDEFGHIJK", 12, 23, "ABCDEFGHIJK", -1, false, 0.0},
                      FieldCase{"DATA                            ", 12, 23, "", -1, false, 0.0},
                      FieldCase{"SHORT", 12, 23, "", -1, false, 0.0},
                      FieldCase{" 1.2345E-03", 1, 12, "1.2345E-03", -1, true, 1.2345e-3},
                      FieldCase{"        +5.", 1, 12, "+5.", -1, true, 5.0},
                      FieldCase{"         -7", 1, 12, "-7", -7, true, -7.0},
                      FieldCase{"      1,5  ", 1, 12, "1,5", -1, false, 0.0}));

// TableField reads the n-th eleven-column field, trimmed. A line that ends before the field gives
// an empty string.
TEST(TableFieldTest, SixElevenColumnFields) {
  const std::string line = "EN         DATA       ERR-T      MONIT      FLAG       E-LVL      ";
  EXPECT_EQ(TableField(line, 1), "EN");
  EXPECT_EQ(TableField(line, 2), "DATA");
  EXPECT_EQ(TableField(line, 6), "E-LVL");
  EXPECT_EQ(TableField("  1.0", 3), "");
}

struct KeyCase {
  std::string line;
  std::string key;
  bool subentStart;
};

class LineKeyTest : public ::testing::TestWithParam<KeyCase> {};

// LineKey takes columns 1 to 11 with trailing blanks dropped, and gives an empty key when column 1
// is blank. In these cases IsSubentStartKey accepts SUBENT unflagged or flagged C or I, and
// NOSUBENT unflagged or flagged C. It rejects any other flag, such as X.
TEST_P(LineKeyTest, KeyByTheElevenColumnRule) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(LineKey(c.line), c.key);
  EXPECT_EQ(IsSubentStartKey(LineKey(c.line)), c.subentStart);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineKeyTest,
    ::testing::Values(KeyCase{"SUBENT        12345002   20260307", "SUBENT", true},
                      KeyCase{"SUBENT    C   12345002", "SUBENT    C", true},
                      KeyCase{"SUBENT    I   12345002", "SUBENT    I", true},
                      KeyCase{"SUBENT    X   12345002", "SUBENT    X", false},
                      KeyCase{"NOSUBENT  C   12345002", "NOSUBENT  C", true},
                      KeyCase{"NOSUBENT      12345002", "NOSUBENT", true},
                      KeyCase{"ENDDATA   X", "ENDDATA   X", false},
                      KeyCase{" SUBENT    whatever", "", false},
                      KeyCase{"           (continuation) ENDBIB", "", false},
                      KeyCase{"", "", false}));

// KeywordCandidate drops a pointer character in column 11, so "ERR-ANALYSA" gives "ERR-ANALYS" and
// "REACTION  1" gives "REACTION". KeywordKey does both steps on a raw line, and a line that starts
// with a blank gives an empty key.
TEST(KeywordKeyTest, PointerInColumnElevenIsDropped) {
  EXPECT_EQ(KeywordCandidate(LineKey("REACTION  1(92-U-235(N,F),,SIG)")), "REACTION");
  EXPECT_EQ(KeywordCandidate(LineKey("ERR-ANALYSA(ERR-1)")), "ERR-ANALYS");
  EXPECT_EQ(KeywordCandidate(LineKey("AUTHOR     (A.B.Smith)")), "AUTHOR");
  EXPECT_EQ(KeywordKey("REACTION  1(92-U-235(N,F),,SIG)"), "REACTION");
  EXPECT_EQ(KeywordKey("           text"), "");
  EXPECT_EQ(KeywordKey("TITLE"), "TITLE");
}

// The rebuilt header is always 80 columns. The flag goes in column 11 and the date is refreshed
// within the first 33 columns. Columns 67 to 79 are copied from the old record. Column 80 holds
// the flag only when the third argument is true; otherwise it is a blank.
TEST(FlaggedHeaderTest, SubentRebuiltWithIdentificationKept) {
  const std::string old = "SUBENT        12345002   19990101                             " "    12345  2    1 ";
  ASSERT_GT(old.size(), 66u);
  const std::string rebuilt = RebuildFlaggedHeader(old, 'C', true, kDay);
  ASSERT_EQ(rebuilt.size(), 80u);
  EXPECT_EQ(rebuilt.substr(0, 33), "SUBENT    C   12345002   20260307");
  EXPECT_EQ(rebuilt.substr(66, 13), old.substr(66, 13));
  EXPECT_EQ(rebuilt[79], 'C');
  EXPECT_EQ(RebuildFlaggedHeader(old, 'I', false, kDay)[79], ' ');
}

// Records shorter than 66 columns are padded out to 80. An ENTRY record also takes the flag in
// column 11 and the new date, and a NOSUBENT record keeps its word.
TEST(FlaggedHeaderTest, ShortRecordsAndEntryAndNosubent) {
  const std::string entry = RebuildFlaggedHeader("ENTRY            12345   19990101", 'C', false, kDay);
  EXPECT_EQ(entry, PadRightTo("ENTRY     C      12345   20260307", 80, false));
  const std::string nosub = RebuildFlaggedHeader("NOSUBENT      12345003   19990101", 'I', true, kDay);
  EXPECT_EQ(nosub.substr(0, 33), "NOSUBENT  I   12345003   20260307");
  EXPECT_EQ(nosub[79], 'I');
}

struct NormalizeCase {
  std::string line;
  std::string expected;
};

class Normalize80Test : public ::testing::TestWithParam<NormalizeCase> {};

TEST_P(Normalize80Test, MakesEightyColumns) { EXPECT_EQ(Normalize80(GetParam().line), GetParam().expected); }

const std::string k79(79, 'x');

INSTANTIATE_TEST_SUITE_P(Cases, Normalize80Test,
                         ::testing::Values(NormalizeCase{k79 + "CYZ", k79 + "C"}, NormalizeCase{k79 + "cYZ", k79 + "c"},
                                           NormalizeCase{k79 + "QYZ", k79 + " "},
                                           NormalizeCase{"SHORT", PadRightTo("SHORT", 80, false)},
                                           NormalizeCase{k79 + "I", k79 + " "}));

// Tabs move to the next stop at columns 12, 23, 34 and so on. A tab after "EN" pads to column 12.
// A tab just after eleven characters, already on a stop, still moves a full eleven to column 23.
TEST(TabsTest, TabsExpandToStopsEveryElevenColumns) {
  EXPECT_EQ(ExpandTabs("\t1.0"), std::string(11, ' ') + "1.0");
  EXPECT_EQ(ExpandTabs("EN\t2.0\t3"), "EN         2.0        3");
  EXPECT_EQ(ExpandTabs("12345678901\tX"), "12345678901           X");
  EXPECT_EQ(ExpandTabs("no tabs"), "no tabs");
}

// CutToInformationColumns expands tabs before cutting to 66 columns. Seven tabs make 77 blanks,
// which are cut to 66. Lines shorter than 66 are left as they are.
TEST(TabsTest, CutToSixtySixColumnsExpandsFirst) {
  const std::string line = std::string(66, 'a') + "12345  1    2 ";
  EXPECT_EQ(CutToInformationColumns(line), std::string(66, 'a'));
  EXPECT_EQ(CutToInformationColumns("short"), "short");
  EXPECT_EQ(CutToInformationColumns("\t\t\t\t\t\t\tZ"), std::string(66, ' '));
}

}  // namespace
}  // namespace quillet
