// The structure pass on a small entry made for the purpose: the entry passes, and each fault put
// into it is reported at its line; a subentry checked alone reports in the file's line numbers.
// No store: the structure and the layout only.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "checker/record_order.h"
#include "core/records.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// A system identifier record: the word, N1 and N2 right-adjusted in columns 12-22 and 23-33.
std::string Record(const std::string& word, const std::string& n1, const std::string& n2 = "") {
  // Record("ENDSUBENT", "14", "0") puts 14 in columns 21-22 and 0 in column 33.
  return PadRightTo(word, 11, true) + PadLeftTo(n1, ' ', 11) + PadLeftTo(n2, ' ', 11);
}

// Vector index is record number minus one. ENDSUBENT 5 counts records 3-7 and ENDSUBENT 14 counts
// records 10-23; COMMON 1 3 is one field in three records (heading, unit, value); DATA 2 2 is two
// fields and two rows, whose four records ENDDATA counts.
Lines SmallEntry() {
  return {
      Record("ENTRY", "12345", "20240101"),         // 1
      Record("SUBENT", "12345001", "20240101"),     // 2
      Record("BIB", "2", "2"),                      // 3
      "INSTITUTE  (1USABNL)",                       // 4
      "TITLE      A test",                          // 5
      Record("ENDBIB", "2", "0"),                   // 6
      Record("NOCOMMON", "0", "0"),                 // 7
      Record("ENDSUBENT", "5", "0"),                // 8
      Record("SUBENT", "12345002", "20240101"),     // 9
      Record("BIB", "1", "1"),                      // 10
      "REACTION   (26-FE-56(N,G)26-FE-57,,SIG)",    // 11
      Record("ENDBIB", "1", "0"),                   // 12
      Record("COMMON", "1", "3"),                   // 13
      "EN",                                         // 14
      "MEV",                                        // 15
      "  14.1",                                     // 16
      Record("ENDCOMMON", "3", "0"),                // 17
      Record("DATA", "2", "2"),                     // 18
      "DATA       DATA-ERR",                        // 19
      "MB         MB",                              // 20
      " 1.5        0.1",                            // 21
      " 2.5E+1     0.2",                            // 22
      Record("ENDDATA", "4", "0"),                  // 23
      Record("ENDSUBENT", "14", "0"),               // 24
      Record("ENDENTRY", "2", "0"),                 // 25
  };
}

// Used here only to print findings when a test fails, or to compare against "" where nothing may
// be found.
std::string Describe(const std::vector<Diagnostic>& found) {
  std::string text;
  for (const Diagnostic& d : found)
    text += std::to_string(d.line) + ":" + std::to_string(d.column) + (d.severity == Severity::Error ? " error: " : " warning: ") +
            d.message + "\n";
  return text;
}

TEST(CheckerStructureTest, TheSmallEntryPasses) {
  // A null store leaves the dictionary checks out, so only structure and layout are judged.
  const Checker checker(nullptr);
  EXPECT_EQ(Describe(checker.CheckFile(SmallEntry())), "");
}

// The forms the formats manual lists as valid, the exponent after blanks among them, give nothing.
TEST(CheckerStructureTest, TheManualsNumberFormsPass) {
  const Checker checker(nullptr);
  for (const auto& [first, second] :
       std::vector<std::pair<std::string, std::string>>{{"1.40   E-01", ".4746+00"}, {"1.4-1", "-0.140E+00"},
                                                        {"3.66   +00", "+0.014E+01"}, {"0.0014E2", "-.14E0"}}) {
    Lines lines = SmallEntry();
    // Each form is right-adjusted in its own 11-column field and replaces the second data row
    // (record 22); "1.40   E-01" fills all 11 columns, showing that blanks before the exponent are
    // accepted in a table value.
    const std::string row = PadLeftTo(first, ' ', 11) + PadLeftTo(second, ' ', 11);
    lines[21] = row;
    EXPECT_EQ(Describe(checker.CheckFile(lines)), "") << row;
  }
}

struct StructureFault {
  // Used as the gtest test name and by PrintTo below.
  const char* name;
  // Puts the fault into a fresh copy of the small entry, by vector index.
  std::function<void(Lines&)> put;
  // Record number and column where the finding must be reported, both counted from 1 in the
  // changed file.
  int line;
  int column;
  // Only a substring of the message has to match.
  const char* message;
  Severity severity = Severity::Error;
};

class CheckerStructureFaultTest : public ::testing::TestWithParam<StructureFault> {};

// Passes when any one finding matches place, severity and text; other findings on the faulty entry
// are allowed. On failure every finding is printed.
TEST_P(CheckerStructureFaultTest, ReportedAtItsPlace) {
  const StructureFault& fault = GetParam();
  Lines lines = SmallEntry();
  fault.put(lines);
  const auto found = Checker(nullptr).CheckFile(lines);
  bool seen = false;
  for (const Diagnostic& d : found)
    seen = seen || (d.line == fault.line && d.column == fault.column && d.severity == fault.severity &&
                    d.message.find(fault.message) != std::string::npos);
  EXPECT_TRUE(seen) << Describe(found);
}

// Gtest prints the parameter through this function in its messages instead of dumping the struct's
// bytes, the std::function among them.
void PrintTo(const StructureFault& fault, std::ostream* out) { *out << fault.name; }

// Columns point at the first character of a value right-adjusted in its field. A subentry number
// of 8 characters ending at column 22 starts at 15, an accession number of 4 starts at 19, "13"
// starts at 21, and a one-digit N1 or N2 sits at 22 or 33. MissingEndBib reports at record 6
// because removing ENDBIB moves NOCOMMON up into that place.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckerStructureFaultTest,
    ::testing::Values(
        StructureFault{"MissingEndBib", [](Lines& l) { l.erase(l.begin() + 5); }, 6, 1,
                       "NOCOMMON cannot follow BIB: expected ENDBIB."},
        StructureFault{"DataInTheCommonSubentry",
                       [](Lines& l) { l[6] = Record("NOCOMMON", "0", "0"); l.insert(l.begin() + 7, Record("NODATA", "0", "0")); },
                       8, 1, "NODATA cannot follow NOCOMMON: expected ENDSUBENT."},
        StructureFault{"EndEntryCount", [](Lines& l) { l[24] = Record("ENDENTRY", "3", "0"); }, 25, 22,
                       "ENDENTRY N1 must count the 2 subentries"},
        StructureFault{"EndSubentCount", [](Lines& l) { l[23] = Record("ENDSUBENT", "13", "0"); }, 24, 21,
                       "ENDSUBENT N1 is 13: the subentry has records: 14."},
        StructureFault{"BibKeywordCount", [](Lines& l) { l[2] = Record("BIB", "3", "2"); }, 3, 22,
                       "BIB N1 is 3: the section has keywords: 2."},
        StructureFault{"CommonRecordCount", [](Lines& l) { l[12] = Record("COMMON", "1", "4"); }, 13, 33,
                       "COMMON N2 is 4"},
        StructureFault{"SubentriesNotRising",
                       [](Lines& l) { l[8] = Record("SUBENT", "12345001", "20240101"); }, 9, 15,
                       "does not follow subentry 12345001"},
        StructureFault{"SubentryNumberWithALetter",
                       [](Lines& l) {
                         // Columns 67-79 carry the record's identification, an 8-character
                         // subentry number followed by a 5-digit sequence number, here 00001 and
                         // 00002.
                         l[8] = PadRightTo(Record("SUBENT", "12345A02", "20240101"), 66, true) + "12345A0200001";
                         l[9] = PadRightTo(l[9], 66, true) + "12345A0200002";
                       },
                       9, 15, "The subentry number must have 8 characters, the last three digits."},
        StructureFault{"ShortAccessionNumber", [](Lines& l) { l[0] = Record("ENTRY", "1234", "20240101"); }, 1, 19,
                       "5 characters"},
        StructureFault{"RecordTooLong", [](Lines& l) { l[4] = PadRightTo(l[4], 80, false) + "X"; }, 5, 81,
                       "longer than 80 columns"},
        StructureFault{"EmptyBibSection",
                       [](Lines& l) {
                         // Removing INSTITUTE and TITLE leaves BIB, ENDBIB, NOCOMMON and ENDSUBENT
                         // at indices 2-5. The counts are rewritten to zero keywords and 3
                         // records, so the one fault is the empty section, reported at ENDBIB, now
                         // record 4.
                         l.erase(l.begin() + 3, l.begin() + 5);
                         l[2] = Record("BIB", "0", "0");
                         l[3] = Record("ENDBIB", "0", "0");
                         l[5] = Record("ENDSUBENT", "3", "0");
                       },
                       4, 1, "The BIB section holds no keyword: a subentry without BIB information has NOBIB."},
        StructureFault{"BlankRecord", [](Lines& l) { l.insert(l.begin() + 8, ""); }, 9, 1, "Blank record"},
        StructureFault{"NoEndEntry", [](Lines& l) { l.pop_back(); }, 24, 1, "The file ends without ENDENTRY"},
        StructureFault{"TextPastTheFields", [](Lines& l) { l[20] = " 1.5        0.1        7."; }, 21, 24,
                       "text past its declared fields"},
        StructureFault{"MissingUnit", [](Lines& l) { l[19] = "MB"; }, 20, 12, "A unit of DATA is missing."},
        // Seven fields take two records a row: the four records hold headings and units only.
        StructureFault{"MoreFieldsThanTheTableHas", [](Lines& l) { l[17] = Record("DATA", "7", "2"); }, 18, 33,
                       "DATA N2 is 2: the table has rows: 0."},
        StructureFault{"IncompleteRow",
                       [](Lines& l) {
                         // Seven fields take two records each for headings, units and every row,
                         // so records 19-22 hold headings and units. The one row gets only its
                         // first record (record 23), and ENDDATA 5 counts records 19-23, so the
                         // row left incomplete is the fault at 23:1.
                         l[17] = Record("DATA", "7", "1");
                         l[18] = "DATA       DATA-ERR   EN         EN         EN         EN";
                         l[19] = "EN";
                         l[20] = "MB         MB         MEV        MEV        MEV        MEV";
                         l[21] = "MEV";
                         l.insert(l.begin() + 22, " 1.5        0.1        1.         2.         3.         4.");
                         l[23] = Record("ENDDATA", "5", "0");
                         l[24] = Record("ENDSUBENT", "15", "0");
                       },
                       23, 1, "The last data row is incomplete"},
        StructureFault{"BlankInsideAValue", [](Lines& l) { l[20] = " 1.5 2      0.1"; }, 21, 2,
                       "\"1.5 2\" is not a number."},
        StructureFault{"WrongSequenceNumber",
                       [](Lines& l) {
                         // The identification names the right subentry but sequence number 00007,
                         // reported at column 75 (67 plus the 8 characters of the subentry number)
                         // as a warning only.
                         l[9] = PadRightTo(l[9], 66, true) + "1234500200007";
                       },
                       10, 75, "sequence number is 00007, not 00002", Severity::Warning},
        StructureFault{"IdentificationOfAnotherSubentry",
                       [](Lines& l) { l[9] = PadRightTo(l[9], 66, true) + "1234500300002"; }, 10, 67,
                       "names subentry 12345003, not 12345002"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckerStructureTest, ASubentryAloneReportsInTheFilesLines) {
  Lines lines = SmallEntry();
  // Only the SUBENT number changes, to another accession number, so the range 9-24 gives one
  // finding, at the file's record 9.
  lines[8] = Record("SUBENT", "54321002", "20240101");
  const Checker checker(nullptr);
  const auto found = checker.CheckRange(lines, 9, 24);
  ASSERT_EQ(found.size(), 1u) << Describe(found);
  EXPECT_EQ(found[0].line, 9);
  EXPECT_NE(found[0].message.find("does not belong to entry 12345"), std::string::npos);
  // The range starts between subentries: no complaint about the missing ENTRY or ENDENTRY.
  EXPECT_EQ(Describe(checker.CheckRange(SmallEntry(), 9, 24)), "");
}

TEST(CheckerStructureTest, WithoutAStoreKeywordsAreNotJudged) {
  Lines lines = SmallEntry();
  // The unknown keyword gives no finding when no store is given.
  lines[4] = "ANG-SEC    A keyword the built-in list does not hold";
  EXPECT_EQ(Describe(Checker(nullptr).CheckFile(lines)), "");
}

struct DateCase {
  // Text to read as YYYYMMDD.
  const char* text;
  // Whether it must read as a calendar date.
  bool date;
};

class CalendarDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(CalendarDateTest, ReadsYyyymmdd) { EXPECT_EQ(IsCalendarDate(GetParam().text), GetParam().date) << GetParam().text; }

// Covers leap years (2024 and 2000 have 29 February, 2023 and 1900 do not), month 13, April 31,
// day 00, seven digits, a letter O among the digits, and the empty string.
INSTANTIATE_TEST_SUITE_P(Cases, CalendarDateTest,
                         ::testing::Values(DateCase{"20240229", true}, DateCase{"20230229", false},
                                           DateCase{"20000229", true}, DateCase{"19000229", false},
                                           DateCase{"20241231", true}, DateCase{"20241301", false},
                                           DateCase{"20240431", false}, DateCase{"20240100", false},
                                           DateCase{"2024011", false}, DateCase{"2024O101", false},
                                           DateCase{"", false}));

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

TEST(CheckerStructureTest, AControlByteIsQuotedPrintably) {
  Lines lines = SmallEntry();
  // The literal is split because "\x015" would be read as one hex escape taking in the 5; as
  // written the value is " 1.", byte 0x01, then "5". Index 20 is the first data row.
  lines[20] = std::string(" 1.\x01") + "5       0.1";
  const auto found = Checker(nullptr).CheckFile(lines);
  bool quoted = false;
  for (const Diagnostic& d : found) {
    // Every character of every message must be printable; the expected message shows the control
    // byte written as the four characters \x01 inside the quoted value.
    for (char c : d.message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << d.message;
    quoted = quoted || d.message == "\"1.\\x015\" is not a number.";
  }
  EXPECT_TRUE(quoted) << Describe(found);
}

}  // namespace
}  // namespace quillet
