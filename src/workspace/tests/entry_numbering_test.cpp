// Entry bookkeeping on plain lines: entry number and date, SUBENT rewriting, alteration flags,
// HISTORY code A and the ENTRY title.
#include "workspace/entry_numbering.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "core/records.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// A fixed day, so every stamp the commands write into columns 26-33 is the known kTodayStamp.
const CalendarDate kToday{2025, 3, 4};
const std::string kTodayStamp = "20250304";

// Only these four keywords are known to ParseStructure and the commands in these tests.
KeywordCodes Codes() { return KeywordCodes({"TITLE", "AUTHOR", "HISTORY", "REACTION"}); }

// A record with the identification columns 67-79 filled, as the ordering program leaves them.
std::string WithId(const std::string& record, const std::string& id) { return PlaceAtColumn(record, 67, id); }

// Line numbers in the comments.
Lines Page() {
  return {
      "ENTRY            12345   20200101",                   // 1
      WithId("SUBENT        12345001   20200101", "12345001    1"),  // 2
      "BIB                  3         4",                   // 3
      "TITLE      First title",                             // 4
      "HISTORY    (19990101C)",                             // 5
      "           (20000101A)",                             // 6
      "ENDBIB               3",                             // 7
      "NOCOMMON",                                           // 8
      "NODATA",                                             // 9
      "ENDSUBENT",                                          // 10
      "SUBENT        12345003   20200101",                  // 11
      "BIB                  1         1",                   // 12
      "TITLE      Second title",                            // 13
      "ENDBIB               1",                             // 14
      "NOCOMMON",                                           // 15
      "NODATA",                                             // 16
      "ENDSUBENT",                                          // 17
      "ENDENTRY             2",                             // 18
  };
}

std::string Cols(const std::string& line, int first, int last) {
  if (line.size() < static_cast<std::size_t>(first)) return {};
  return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// ---------------------------------------------------------------------------------------------
// Entry number and date

TEST(SetEntryNumber, NewNumberOnTwoSubentRecordsKeepsTheirSequenceDigitsAndSetsTheEntryDate) {
  Lines page = Page();
  page[1] = "SUBENT        99999001   19990101";
  page[10] = "SUBENT        99999003   19990101";
  MemoryLines lines(page);
  lines.SetCaret({12, 5});
  const EntryHeaderChange change = SetEntryNumber(lines, Codes(), "A1234", kToday);
  ASSERT_TRUE(change.applied);
  EXPECT_EQ(change.entryNumber, "A1234");
  // The date comes from the ENTRY record, not from the SUBENT records (19990101) and not from
  // kToday.
  EXPECT_EQ(change.entryDate, "20200101");
  EXPECT_EQ(lines.Line(1), "ENTRY            A1234   20200101");
  for (int n : {2, 11}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Cols(lines.Line(n), 15, 19), "A1234");
    EXPECT_EQ(Cols(lines.Line(n), 26, 33), "20200101");
  }
  EXPECT_EQ(Cols(lines.Line(2), 20, 22), "001");
  EXPECT_EQ(Cols(lines.Line(11), 20, 22), "003");
  // The ENTRY record already exists, so no line is added.
  EXPECT_EQ(lines.LineCount(), 18);
  EXPECT_EQ(lines.GetCaret().line, 1);
  EXPECT_EQ(lines.GetCaret().column, 1);
  EXPECT_TRUE(lines.RedrawOn());
}

TEST(SetEntryNumber, KeepsTheColumnsAfterTheNumberAndTheFlag) {
  // The flag C stands in column 11, and columns 67-80 hold an identification with X in column 80.
  MemoryLines lines({WithId("ENTRY     C      12345   20200101", "12345000    1X"), "SUBENT    C   12345001   20200101"});
  ASSERT_TRUE(SetEntryNumber(lines, Codes(), "22222", kToday).applied);
  // Only columns 18-22 change; the identification keeps the old number 12345.
  EXPECT_EQ(lines.Line(1), WithId("ENTRY     C      22222   20200101", "12345000    1X"));
  // The date is set, so columns 1-14 (and the flag) stay.
  EXPECT_EQ(lines.Line(2), "SUBENT    C   22222001   20200101");
}

TEST(SetEntryNumber, FourCharactersOrFewerChangeNothing) {
  // "  12 " has five characters but only two that are not blank, and it must still count as too
  // short.
  for (const char* text : {"", "1234", "  12 "}) {
    SCOPED_TRACE(text);
    MemoryLines lines(Page());
    EXPECT_FALSE(SetEntryNumber(lines, Codes(), text, kToday).applied);
    EXPECT_EQ(lines.Lines(), Page());
  }
}

TEST(SetEntryNumber, LongerTextIsCutToFiveCharacters) {
  MemoryLines lines(Page());
  // "3333344" keeps its first five characters.
  EXPECT_EQ(SetEntryNumber(lines, Codes(), "3333344", kToday).entryNumber, "33333");
  EXPECT_EQ(Cols(lines.Line(1), 18, 22), "33333");
}

TEST(SetEntryNumber, FirstLineThatIsNoEntryRecordIsKeptBelowTheNewOne) {
  Lines page = Page();
  page.erase(page.begin());  // the file starts with its SUBENT record
  MemoryLines lines(page);
  // The new ENTRY record goes above the SUBENT record, so 17 lines become 18.
  ASSERT_TRUE(SetEntryNumber(lines, Codes(), "D0001", kToday).applied);
  ASSERT_EQ(lines.LineCount(), 18);
  // The SUBENT record's date (columns 26-33) becomes the entry date.
  EXPECT_EQ(lines.Line(1), "ENTRY            D0001   20200101");
  EXPECT_EQ(Cols(lines.Line(2), 1, 6), "SUBENT");
  EXPECT_EQ(Cols(lines.Line(2), 15, 22), "D0001001");
  // The SUBENT number changes, but its identification in columns 67-79 is kept as it was.
  EXPECT_EQ(Cols(lines.Line(2), 67, 79), "12345001    1");
  // page[1] is the BIB record, because the erase shifted the vector down by one.
  EXPECT_EQ(lines.Line(3), page[1]);
}

TEST(SetEntryNumber, FileWithoutDateOnItsFirstLineGetsToday) {
  // A TITLE line has no date, so kTodayStamp is written into columns 26-33.
  MemoryLines lines({"TITLE      Nothing else"});
  ASSERT_TRUE(SetEntryNumber(lines, Codes(), "D0002", kToday).applied);
  EXPECT_EQ(lines.Lines(), (Lines{"ENTRY            D0002   " + kTodayStamp, "TITLE      Nothing else"}));
}

TEST(SetEntryNumber, EmptyPageGetsAnEntryRecord) {
  // An empty page ends up with exactly one line.
  MemoryLines lines;
  ASSERT_TRUE(SetEntryNumber(lines, Codes(), "D0003", kToday).applied);
  EXPECT_EQ(lines.Lines(), (Lines{"ENTRY            D0003   " + kTodayStamp}));
}

TEST(SetEntryDate, SetsTheDateOnTheEntryAndEverySubentRecord) {
  MemoryLines lines(Page());
  const EntryHeaderChange change = SetEntryDate(lines, Codes(), "12345", "20240715");
  ASSERT_TRUE(change.applied);
  EXPECT_EQ(lines.Line(1), "ENTRY            12345   20240715");
  EXPECT_EQ(lines.Line(2), WithId("SUBENT        12345001   20240715", "12345001    1"));
  EXPECT_EQ(lines.Line(11), "SUBENT        12345003   20240715");
  EXPECT_EQ(lines.Line(18), "ENDENTRY             2");
}

TEST(SetEntryDate, SevenCharactersOrFewerChangeNothingAndLongerAreCut) {
  MemoryLines lines(Page());
  // Seven characters are rejected with the page unchanged. Nine characters are cut to eight, which
  // is why Cols(…, 26, 34) clipped at the line end reads "20240715".
  EXPECT_FALSE(SetEntryDate(lines, Codes(), "12345", "2024071").applied);
  EXPECT_EQ(lines.Lines(), Page());
  EXPECT_TRUE(SetEntryDate(lines, Codes(), "12345", "202407159").applied);
  EXPECT_EQ(Cols(lines.Line(1), 26, 34), "20240715");
}

TEST(SetEntryDate, FirstLineThatIsNoEntryRecordIsKept) {
  // A file that starts with SUBENT gets an ENTRY record with the given number and date above it.
  MemoryLines lines({"SUBENT        12345001   20200101", "ENDSUBENT"});
  ASSERT_TRUE(SetEntryDate(lines, Codes(), "12345", "20240715").applied);
  EXPECT_EQ(lines.Lines(),
            (Lines{"ENTRY            12345   20240715", "SUBENT        12345001   20240715", "ENDSUBENT"}));
}

// ---------------------------------------------------------------------------------------------
// Rewriting the SUBENT records

struct RewriteCase {
  const char* name;
  // Passed to RewriteSubentRecords as setDate and renumber.
  bool setDate;
  bool renumber;
  // The expected return value: how many SUBENT records were rewritten.
  std::string second;  // the second SUBENT record afterwards
  int rewritten;
};

class RewriteSubents : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(RewriteSubents, RewritesAsAsked) {
  const RewriteCase& c = GetParam();
  Lines page = Page();
  // The second SUBENT carries the flag C and an identification of its own, so the test can show
  // which of these survive.
  page[10] = "SUBENT    C   12345003   20200101                                  12345003    1";
  MemoryLines lines(page);
  lines.SetCaret({4, 3});
  EXPECT_EQ(RewriteSubentRecords(lines, Codes(), "12345", "20240715", c.setDate, c.renumber), c.rewritten);
  EXPECT_EQ(lines.Line(11), c.second);
  // The caret stays where it was put, because the line count does not change.
  EXPECT_EQ(lines.GetCaret().line, 4);
  EXPECT_EQ(lines.GetCaret().column, 3);
}

// In all four cases columns 67-79 keep "12345003    1". The flag C in column 11 stays only when
// the date is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewriteSubents,
    ::testing::Values(
        // Renumbering without the date: 003 becomes 002, the date stays, the flag goes.
        RewriteCase{"renumber", false, true,
                    "SUBENT        12345002   20200101                                  12345003    1", 1},
        // Neither: the number differs from 12345002, so the record is rewritten with its old digits.
        RewriteCase{"keep", false, false,
                    "SUBENT        12345003   20200101                                  12345003    1", 1},
        RewriteCase{"date", true, false,
                    "SUBENT    C   12345003   20240715                                  12345003    1", 2},
        RewriteCase{"both", true, true,
                    "SUBENT    C   12345002   20240715                                  12345003    1", 2}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return std::string(info.param.name); });

TEST(RewriteSubentRecords, NosubentKeepsItsWord) {
  MemoryLines lines({"ENTRY            12345   20200101", "SUBENT        12345001   20200101", "ENDSUBENT",
                     "NOSUBENT      12345007   20200101"});
  // No date is given and setDate is false, so only numbers change. NOSUBENT 007 is the second
  // subentry record, so it becomes 002.
  EXPECT_EQ(RewriteSubentRecords(lines, Codes(), "12345", "", false, true), 1);
  EXPECT_EQ(lines.Line(4), "NOSUBENT      12345002   20200101");
  EXPECT_EQ(lines.Line(2), "SUBENT        12345001   20200101");
}

// ---------------------------------------------------------------------------------------------
// Alteration flags

struct FlagCase {
  const char* name;
  // C or I, written into column 11 of each flagged record.
  char flag;
  SubentTarget target;
  std::vector<int> selected;
  // Whether the flag is also written into column 80; otherwise column 80 is blank.
  bool column80;
  // The caret line that decides which subentry Current means.
  int caretLine;
  std::vector<int> flaggedLines;  // lines that get the flag; every other line stays
};

class AlterationFlags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(AlterationFlags, FlagsTheRecordsOfTheItem) {
  const FlagCase& c = GetParam();
  MemoryLines lines(Page());
  lines.SetCaret({c.caretLine, 7});
  ScriptedPrompter prompter;
  // Returns how many records got the flag. No case here sends a message.
  const int flagged =
      ApplyAlterationFlag(lines, Codes(), c.flag, c.target, c.selected, c.column80, prompter, kToday);
  EXPECT_EQ(flagged, static_cast<int>(c.flaggedLines.size()));
  EXPECT_TRUE(prompter.Messages().empty());
  const Lines before = Page();
  for (int n = 1; n <= lines.LineCount(); ++n) {
    SCOPED_TRACE(n);
    const std::string& line = lines.Lines()[static_cast<std::size_t>(n - 1)];
    const bool expected = std::find(c.flaggedLines.begin(), c.flaggedLines.end(), n) != c.flaggedLines.end();
    if (!expected) {
      EXPECT_EQ(line, before[static_cast<std::size_t>(n - 1)]);
      continue;
    }
    // A flagged record is padded to 80 columns, because column 80 is always written.
    ASSERT_EQ(line.size(), 80u);
    EXPECT_EQ(line[10], n == 1 ? 'C' : c.flag);
    EXPECT_EQ(Cols(line, 26, 33), kTodayStamp);
    EXPECT_EQ(line[79], c.column80 ? c.flag : ' ');
    // The keyword in columns 1-5 and the number in columns 12-22 are kept. Only columns 11, 26-33
    // and 80 change.
    EXPECT_EQ(Cols(line, 1, 5), Cols(before[static_cast<std::size_t>(n - 1)], 1, 5));
    EXPECT_EQ(Cols(line, 12, 22), Cols(before[static_cast<std::size_t>(n - 1)], 12, 22));
  }
  EXPECT_EQ(Cols(lines.Line(2), 67, 79), "12345001    1");
  EXPECT_EQ(lines.GetCaret().line, c.caretLine);
  EXPECT_EQ(lines.GetCaret().column, 7);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlterationFlags,
    ::testing::Values(FlagCase{"C_Entry", 'C', SubentTarget::EntryRecord, {}, false, 4, {1}},
                      FlagCase{"C_Subent001", 'C', SubentTarget::Subent001, {}, true, 13, {1, 2}},
                      FlagCase{"C_Current_In80", 'C', SubentTarget::Current, {}, true, 13, {11}},
                      FlagCase{"C_Current_Not80", 'C', SubentTarget::Current, {}, false, 2, {2}},
                      FlagCase{"C_SelectedNone", 'C', SubentTarget::Selected, {}, true, 4, {1}},
                      FlagCase{"C_SelectedSecond", 'C', SubentTarget::Selected, {1}, false, 4, {1, 11}},
                      FlagCase{"C_All", 'C', SubentTarget::All, {}, true, 18, {1, 2, 11}},
                      FlagCase{"I_Current", 'I', SubentTarget::Current, {}, true, 5, {2}},
                      FlagCase{"I_SelectedBoth", 'I', SubentTarget::Selected, {0, 1}, false, 1, {2, 11}},
                      FlagCase{"I_SelectedNone", 'I', SubentTarget::Selected, {}, false, 1, {}}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST(AlterationFlags, CurrentOutsideAnySubentryAsksToSelectOne) {
  for (char flag : {'C', 'I'}) {
    MemoryLines lines(Page());
    lines.SetCaret({1, 1});
    ScriptedPrompter prompter;
    EXPECT_EQ(ApplyAlterationFlag(lines, Codes(), flag, SubentTarget::Current, {}, true, prompter, kToday), 0);
    EXPECT_EQ(lines.Lines(), Page());
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Inform);
    EXPECT_EQ(prompter.Messages()[0].text, "Select SUBENTRY in file");
  }
}

TEST(FlagEntry, NothingWithoutAnEntryRecord) {
  Lines page = Page();
  page.erase(page.begin());
  MemoryLines lines(page);
  // Without an ENTRY record at the top, FlagEntry returns false and the lines stay as they were.
  EXPECT_FALSE(FlagEntry(lines, true, kToday));
  EXPECT_EQ(lines.Lines(), page);
}

TEST(FlagSubent, NosubentRecordKeepsItsWord) {
  MemoryLines lines({"NOSUBENT      12345004   20200101"});
  TSubent subent;
  subent.SubentLine = 1;
  FlagSubent(lines, subent, 'I', false, kToday);
  EXPECT_EQ(TrimRight(lines.Line(1)), "NOSUBENT  I   12345004   " + kTodayStamp);
}

// ---------------------------------------------------------------------------------------------
// HISTORY code A

const std::string kContinuationA = "           (" + kTodayStamp + "A)";
// A new HISTORY record. kContinuationA is the same code on a continuation line whose first eleven
// columns are blank.
const std::string kRecordA = "HISTORY    (" + kTodayStamp + "A)";

TEST(AddHistoryA, HistoryOfTwoLinesGetsTheContinuationAsItsSecondLine) {
  MemoryLines lines(Page());
  ScriptedPrompter prompter;
  EXPECT_EQ(AddHistoryACommand(lines, Codes(), SubentTarget::Subent001, {}, prompter, kToday), 1);
  ASSERT_EQ(lines.LineCount(), 19);
  EXPECT_EQ(lines.Line(5), "HISTORY    (19990101C)");
  EXPECT_EQ(lines.Line(6), kContinuationA);
  EXPECT_EQ(lines.Line(7), "           (20000101A)");
  EXPECT_EQ(lines.Line(8), "ENDBIB               3");
}

TEST(AddHistoryA, SubentryWithoutHistoryGetsARecordBeforeEndbib) {
  MemoryLines lines(Page());
  // The caret is on the second subentry's TITLE, and that subentry has no HISTORY.
  lines.SetCaret({13, 4});
  ScriptedPrompter prompter;
  EXPECT_EQ(AddHistoryACommand(lines, Codes(), SubentTarget::Current, {}, prompter, kToday), 1);
  ASSERT_EQ(lines.LineCount(), 19);
  EXPECT_EQ(lines.Line(13), "TITLE      Second title");
  EXPECT_EQ(lines.Line(14), kRecordA);
  EXPECT_EQ(lines.Line(15), "ENDBIB               1");
  // The record is inserted below the caret, so the caret line does not move.
  EXPECT_EQ(lines.GetCaret().line, 13);
}

TEST(AddHistoryA, AllSubentriesFindTheLaterOneAtItsNewLines) {
  MemoryLines lines(Page());
  lines.SetCaret({15, 1});
  ScriptedPrompter prompter;
  EXPECT_EQ(AddHistoryACommand(lines, Codes(), SubentTarget::All, {}, prompter, kToday), 2);
  ASSERT_EQ(lines.LineCount(), 20);
  EXPECT_EQ(lines.Line(6), kContinuationA);
  EXPECT_EQ(lines.Line(15), kRecordA);
  EXPECT_EQ(lines.Line(16), "ENDBIB               1");
  // The caret stays on its text (NOCOMMON of the second subentry).
  EXPECT_EQ(lines.GetCaret().line, 17);
  EXPECT_EQ(lines.Line(17), "NOCOMMON");
}

TEST(AddHistoryA, SelectedOnlyTheTickedOnes) {
  MemoryLines lines(Page());
  ScriptedPrompter prompter;
  // {1} ticks only the second subentry, so the first one's HISTORY keeps its old continuation.
  EXPECT_EQ(AddHistoryACommand(lines, Codes(), SubentTarget::Selected, {1}, prompter, kToday), 1);
  EXPECT_EQ(lines.Line(6), "           (20000101A)");
  EXPECT_EQ(lines.Line(14), kRecordA);
}

TEST(AddHistoryA, CurrentOutsideAnySubentryAsksToSelectOne) {
  MemoryLines lines(Page());
  lines.SetCaret({18, 1});
  ScriptedPrompter prompter;
  EXPECT_EQ(AddHistoryACommand(lines, Codes(), SubentTarget::Current, {}, prompter, kToday), 0);
  EXPECT_EQ(lines.Lines(), Page());
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Select SUBENTRY in file");
}

TEST(AddHistoryA, NothingWithoutHistoryOrEndbib) {
  // NOSUBENT has neither HISTORY nor ENDBIB, so nothing is inserted.
  MemoryLines lines({"ENTRY            12345   20200101", "NOSUBENT      12345001   20200101", "ENDENTRY"});
  ScriptedPrompter prompter;
  EXPECT_EQ(AddHistoryACommand(lines, Codes(), SubentTarget::All, {}, prompter, kToday), 0);
  EXPECT_EQ(lines.LineCount(), 3);
}

// ---------------------------------------------------------------------------------------------
// ENTRY title

TEST(EntryTitle, InsertsEntryAndEndentry) {
  Lines page = Page();
  // The ENTRY and ENDENTRY records are removed, leaving 16 lines.
  page.erase(page.begin());
  page.pop_back();
  MemoryLines lines(page);
  const std::vector<TSubent> subentries = ParseStructure(lines, Codes());
  // The proposal comes from the number on the SUBENT records.
  EXPECT_EQ(ProposedEntryNumber(subentries), "12345");
  InsertEntryTitle(lines, "a2345", true, kToday);
  ASSERT_EQ(lines.LineCount(), 18);
  EXPECT_EQ(lines.Line(1), "ENTRY     C      A2345   " + kTodayStamp);
  EXPECT_EQ(lines.Line(2), page[0]);
  EXPECT_EQ(lines.Line(18), "ENDENTRY   ");
  EXPECT_EQ(lines.GetCaret().line, 1);
  EXPECT_EQ(lines.GetCaret().column, 12);
  EXPECT_EQ(FindEntryLine(lines), 1);
}

TEST(EntryTitle, FileWithoutSubentriesProposesNothingAndStillWorks) {
  MemoryLines lines;
  EXPECT_EQ(ProposedEntryNumber(ParseStructure(lines, Codes())), "");
  InsertEntryTitle(lines, "", false, kToday);
  // An empty number leaves columns 6-25 blank, and the date starts in column 26.
  EXPECT_EQ(lines.Lines(), (Lines{"ENTRY" + std::string(20, ' ') + kTodayStamp, "ENDENTRY   "}));
}

// A file without ENTRY gets exactly one ENDENTRY, whether it ended with one (as every file does
// after opening, which completes the end records) or not.
struct EndEntryCase {
  const char* name;
  Lines before;
  int endentryLine;  // where the single ENDENTRY stands afterwards
};

class EntryTitleEndEntry : public ::testing::TestWithParam<EndEntryCase> {};

TEST_P(EntryTitleEndEntry, LeavesExactlyOneEndentry) {
  const EndEntryCase& c = GetParam();
  MemoryLines lines(c.before);
  InsertEntryTitle(lines, "12345", false, kToday);
  int endentries = 0;
  int at = 0;
  for (int n = 1; n <= lines.LineCount(); ++n)
    if (LineKey(lines.Line(n)) == "ENDENTRY") {
      ++endentries;
      at = n;
    }
  EXPECT_EQ(endentries, 1);
  EXPECT_EQ(at, c.endentryLine);
  EXPECT_EQ(FindEntryLine(lines), 1);
  // Every line of the file is still there, in its order, after the new ENTRY record.
  for (std::size_t i = 0; i < c.before.size(); ++i) EXPECT_EQ(lines.Line(static_cast<int>(i) + 2), c.before[i]);
}

INSTANTIATE_TEST_SUITE_P(
    Files, EntryTitleEndEntry,
    ::testing::Values(
        EndEntryCase{"CompletedOnOpening", {"SUBENT        12345001   20200101", "NOBIB", "NOCOMMON", "NODATA",
                                            "ENDSUBENT", "ENDENTRY   "}, 7},
        EndEntryCase{"EndentryWithCount", {"SUBENT        12345001", "ENDSUBENT", "ENDENTRY             1"}, 4},
        EndEntryCase{"NoEndentry", {"SUBENT        12345001", "ENDSUBENT"}, 4},
        EndEntryCase{"Empty", {}, 2}),
    [](const ::testing::TestParamInfo<EndEntryCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Small helpers

TEST(FileNameForEntry, KeepsFolderAndExtension) {
  // Only the name before the extension is replaced. "w.x" is a folder, so its dot does not count
  // as an extension.
  EXPECT_EQ(FileNameForEntry("/home/c/work/20057.exf", "A1234"), "/home/c/work/A1234.exf");
  EXPECT_EQ(FileNameForEntry("/home/c/w.x/NewExf01", "A1234"), "/home/c/w.x/A1234");
  EXPECT_EQ(FileNameForEntry("old.txt", "B0001"), "B0001.txt");
}

TEST(EntryRecordHelpers, IsEntryRecordReadsColumnsOneToTen) {
  // Columns 1-10 must read ENTRY, and a flag in column 11 is allowed. ENDENTRY and a leading blank
  // are rejected.
  EXPECT_TRUE(IsEntryRecord("ENTRY            12345   20200101"));
  EXPECT_TRUE(IsEntryRecord("ENTRY     C      12345   20200101"));
  EXPECT_FALSE(IsEntryRecord("ENDENTRY"));
  EXPECT_FALSE(IsEntryRecord(" ENTRY"));
  // The record is padded with blanks to column 25, and the date fills columns 26-33.
  EXPECT_EQ(EntryRecordWithDate("ENTRY            12345", "20240715"), "ENTRY            12345   20240715");
}

}  // namespace
}  // namespace quillet
