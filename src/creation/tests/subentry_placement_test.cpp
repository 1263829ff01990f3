// Where new subentries go in a page and which number is suggested for them: after the current
// subentry, at the end of the file before ENDENTRY, subentry 001 replaced or added, the number
// field read, and every page read back whole.
#include <gtest/gtest.h>

#include "core/memory_lines.h"
#include "creation/entry_pattern.h"
#include "creation/subentry_placement.h"
#include "written_file.h"

namespace quillet {
namespace {

using creation_testing::IsComplete;
using creation_testing::Keys;

// Every writer and every expected record in this file takes this one date, so records built here
// with MakeSubentRecord match the written ones character for character.
constexpr CalendarDate kDay{2026, 12, 13};

// An entry 12345 of subentry 001 and `data` data subentries, as "New EXFOR file" writes it.
std::vector<std::string> Entry(int data, bool endEntry = true) {
  EntryPattern pattern;
  pattern.EntryText = "12345";
  pattern.DataSubentries.resize(static_cast<std::size_t>(data));
  std::vector<std::string> records = WriteEntry(pattern, kDay);
  // Dropping the last record removes the ENDENTRY, which the PlaceAtEnd case without ENDENTRY
  // relies on.
  if (!endEntry) records.pop_back();
  return records;
}

// Each test scans again after a placement, because the subentry list holds line numbers that the
// inserted block shifts.
std::vector<TSubent> Scan(const EditorLines& lines) { return ParseStructure(lines, KeywordCodes()); }

// The body carries no SUBENT or ENDSUBENT record; the placement adds both, which is why a page
// grows by kBody.size() + 2 lines.
const std::vector<std::string> kBody = DataSubentryRecords(DataSubentryPattern{});

struct SuggestionCase {
  const char* name;
  int dataSubentries;
  // A negative count of data subentries gives a page with no lines at all.
  int current;  // index of the current subentry, -1: none
  SubentryPlace place;
  int expected;
};

class Suggestion : public ::testing::TestWithParam<SuggestionCase> {};

TEST_P(Suggestion, Number) {
  const SuggestionCase& c = GetParam();
  MemoryLines page(c.dataSubentries < 0 ? std::vector<std::string>{} : Entry(c.dataSubentries));
  EXPECT_EQ(SuggestedSubentryNumber(Scan(page), c.current, c.place), c.expected);
}

// Entry(2) holds subentries 001, 002 and 003, so every case over it expects 4 whatever the current
// index or place; Entry(0) holds only 001 and an empty page holds none, and both expect 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Suggestion,
    ::testing::Values(SuggestionCase{"AfterTheSecondOfThreeTheNextFree", 2, 1, SubentryPlace::AfterCurrent, 4},
                      SuggestionCase{"AfterTheLast", 2, 2, SubentryPlace::AfterCurrent, 4},
                      SuggestionCase{"EndOfFileAfterThree", 2, 1, SubentryPlace::EndOfFile, 4},
                      SuggestionCase{"AfterTheFirstOfThreeTheNextFree", 2, 0, SubentryPlace::AfterCurrent, 4},
                      SuggestionCase{"AfterTheFirstAlone", 0, 0, SubentryPlace::AfterCurrent, 2},
                      SuggestionCase{"EmptyFileEndOfFile", -1, -1, SubentryPlace::EndOfFile, 2},
                      SuggestionCase{"EmptyFileAfterCurrent", -1, -1, SubentryPlace::AfterCurrent, 2},
                      SuggestionCase{"NoCurrentSuggestsTheEnd", 2, -1, SubentryPlace::AfterCurrent, 4}),
    [](const ::testing::TestParamInfo<SuggestionCase>& info) { return std::string(info.param.name); });

// Numbers as the SUBENT records give them, with gaps: 001, 002, 005, 006.
MemoryLines Gapped() {
  std::vector<std::string> lines = Entry(3);
  int seen = 0;
  // Entry(3) holds SUBENT records 001 to 004; the third and fourth become 3 + 2 = 5 and 4 + 2 = 6,
  // leaving a gap at 3 and 4.
  for (std::string& line : lines)
    if (LineKey(line) == "SUBENT" && ++seen >= 3) line = MakeSubentRecord("12345", seen + 2, kDay);
  return MemoryLines(lines);
}

TEST(SuggestedSubentryNumber, NumbersAreReadFromTheSubentRecords) {
  const std::vector<TSubent> subentries = Scan(Gapped());
  EXPECT_EQ(SubentryNumbersInUse(subentries), (std::vector<int>{1, 2, 5, 6}));
  // After 002 the number 3 is free and is suggested; after 005 the number 6 is taken and 7 is
  // suggested, the same as at the end of the file, which is one above the highest number 6.
  EXPECT_EQ(SuggestedSubentryNumber(subentries, 1, SubentryPlace::AfterCurrent), 3);
  EXPECT_EQ(SuggestedSubentryNumber(subentries, 2, SubentryPlace::AfterCurrent), 7);
  EXPECT_EQ(SuggestedSubentryNumber(subentries, 0, SubentryPlace::EndOfFile), 7);
}

TEST(SuggestedSubentryNumber, AtTheTopOfTheRangeTheLowestFree) {
  std::vector<std::string> lines = Entry(1);
  for (std::string& line : lines)
    if (LineKey(line) == "SUBENT" && line.substr(14, 8) == "12345002") line = MakeSubentRecord("12345", 999, kDay);
  const std::vector<TSubent> subentries = Scan(MemoryLines(lines));
  EXPECT_EQ(SuggestedSubentryNumber(subentries, 1, SubentryPlace::AfterCurrent), 2);
  EXPECT_EQ(SuggestedSubentryNumber(subentries, 0, SubentryPlace::EndOfFile), 2);
}

TEST(ReadSubentryNumber, ANumberInUseIsRefused) {
  ScriptedPrompter prompter;
  // The third argument lists the numbers in use; 003 reads as 3, which is among them, so one error
  // is shown and no number is returned.
  EXPECT_EQ(ReadSubentryNumber("003", prompter, {1, 2, 3}), std::nullopt);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
  EXPECT_EQ(prompter.Messages()[0].text, "SUBENTRY 003 already exists in this ENTRY");
  // A leading blank is accepted and this read adds no message, so the count stays at one.
  EXPECT_EQ(ReadSubentryNumber(" 4", prompter, {1, 2, 3}), 4);
  EXPECT_EQ(prompter.Messages().size(), 1u);
}

TEST(SubentryNumberText, ThreeDigits) {
  EXPECT_EQ(SubentryNumberText(3), "003");
  EXPECT_EQ(SubentryNumberText(42), "042");
  EXPECT_EQ(SubentryNumberText(123), "123");
}

struct NumberCase {
  const char* name;
  const char* text;
  std::optional<int> expected;
  const char* error;
};

class NumberField : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberField, Read) {
  const NumberCase& c = GetParam();
  ScriptedPrompter prompter;
  EXPECT_EQ(ReadSubentryNumber(c.text, prompter), c.expected);
  // A null error means the text must be read without any message.
  if (c.error == nullptr) {
    EXPECT_TRUE(prompter.Messages().empty());
  } else {
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.Messages()[0].text, c.error);
  }
}

// Text that is not an integer is quoted in its message, the empty text included; integers outside
// 1 to 999 get the range message instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberField,
    ::testing::Values(NumberCase{"Digits", "003", 3, nullptr}, NumberCase{"Blanks", " 12 ", 12, nullptr},
                      NumberCase{"Letters", "0a3", std::nullopt, "'0a3' is not a valid integer value"},
                      NumberCase{"Empty", "", std::nullopt, "'' is not a valid integer value"},
                      NumberCase{"Zero", "0", std::nullopt, "Subentry number 0 is out of range 1 to 999"},
                      NumberCase{"Negative", "-4", std::nullopt, "Subentry number -4 is out of range 1 to 999"},
                      NumberCase{"FourDigits", "1000", std::nullopt, "Subentry number 1000 is out of range 1 to 999"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST(PlaceDataSubentry, AfterTheCurrentSubentrysEndSubent) {
  MemoryLines page(Entry(2));
  const std::vector<TSubent> before = Scan(page);
  const std::vector<std::string> old = page.Lines();
  // Number 3 is already held by the old third subentry; the call still uses it, and the checks
  // below show that the old subentry is neither renumbered nor changed.
  PlaceDataSubentry(page, before, 1, SubentryPlace::AfterCurrent, "12345", 3, kBody, kDay);
  const int at = before[1].EndSubentLine + 1;
  EXPECT_EQ(page.Line(at), MakeSubentRecord("12345", 3, kDay));
  EXPECT_EQ(LineKey(page.Line(at + 1)), "BIB");
  // The caret is left on the new SUBENT record.
  EXPECT_EQ(page.GetCaret().line, at);
  EXPECT_EQ(page.LineCount(), static_cast<int>(old.size() + kBody.size() + 2));
  EXPECT_TRUE(page.RedrawOn());
  const std::vector<TSubent> after = Scan(page);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[2].Number, "12345003");
  EXPECT_EQ(after[3].Number, "12345003");  // the old third subentry follows, unchanged
  // From the old third subentry's SUBENT record to the end, the page equals the old page's tail.
  EXPECT_EQ(std::vector<std::string>(page.Lines().begin() + after[3].SubentLine - 1, page.Lines().end()),
            std::vector<std::string>(old.begin() + before[2].SubentLine - 1, old.end()));
  EXPECT_TRUE(IsComplete(page.Lines()));
}

struct EndCase {
  const char* name;
  bool endEntry;
};

class PlaceAtEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(PlaceAtEnd, BeforeAFinalEndEntryElseAtTheEnd) {
  MemoryLines page(Entry(1, GetParam().endEntry));
  const int count = page.LineCount();
  PlaceDataSubentry(page, Scan(page), 0, SubentryPlace::EndOfFile, "12345", 7, kBody, kDay);
  // With ENDENTRY last, the new SUBENT takes its line and ENDENTRY moves below the block; without
  // it the block is appended after the last line.
  const int at = GetParam().endEntry ? count : count + 1;
  EXPECT_EQ(page.Line(at), MakeSubentRecord("12345", 7, kDay));
  EXPECT_EQ(LineKey(page.Line(page.LineCount())), GetParam().endEntry ? "ENDENTRY" : "ENDSUBENT");
  // Only the page with ENDENTRY can be a complete entry.
  if (GetParam().endEntry) {
    EXPECT_TRUE(IsComplete(page.Lines()));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceAtEnd, ::testing::Values(EndCase{"EndEntry", true}, EndCase{"NoEndEntry", false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST(PlaceDataSubentry, IntoAnEmptyPage) {
  MemoryLines page;
  PlaceDataSubentry(page, {}, -1, SubentryPlace::EndOfFile, "00000", 2, kBody, kDay);
  EXPECT_EQ(page.Line(1), MakeSubentRecord("00000", 2, kDay));
  EXPECT_EQ(page.LineCount(), static_cast<int>(kBody.size() + 2));
}

// Without ENDSUBENT the scan gives an end line not after the SUBENT line, so "after current" has
// no end to follow and the block goes to the end of the file instead.
TEST(PlaceDataSubentry, CurrentSubentryWithoutEndSubentGoesToTheEnd) {
  MemoryLines page({"ENTRY            12345", "SUBENT        12345001", "BIB", "TITLE      x", "ENDBIB",
                    "NOCOMMON", "ENDENTRY"});
  const std::vector<TSubent> subentries = Scan(page);
  ASSERT_EQ(subentries.size(), 1u);
  ASSERT_LE(subentries[0].EndSubentLine, subentries[0].SubentLine);
  PlaceDataSubentry(page, subentries, 0, SubentryPlace::AfterCurrent, "12345", 2, kBody, kDay);
  EXPECT_EQ(page.Line(7), MakeSubentRecord("12345", 2, kDay));
  EXPECT_EQ(LineKey(page.Line(page.LineCount())), "ENDENTRY");
}

const std::vector<std::string> kFirstBody = FirstSubentryRecords(FirstSubentryPattern{}, kDay);

struct FirstCase {
  const char* name;
  // The answers used here are 0 to replace, 1 to add and -1 to cancel.
  int answer;  // the "Input Mode" answer, -2: not asked
  bool placed;
  int subentries;
};

class PlaceFirst : public ::testing::TestWithParam<FirstCase> {};

TEST_P(PlaceFirst, ExistingSubentry001) {
  const FirstCase& c = GetParam();
  MemoryLines page(Entry(1));
  std::vector<std::string> old = page.Lines();
  // The fourth line is the TITLE record of the existing subentry 001; its own wording tells the
  // old subentry apart from the written one.
  old[3] = "TITLE      The old title";  // the old subentry 001 is told by its title
  page = MemoryLines(old);
  std::vector<std::string> asked;
  const bool placed = PlaceFirstSubentry(page, Scan(page), "12345", kFirstBody, [&](const std::string& message) {
    asked.push_back(message);
    return c.answer;
  }, kDay);
  EXPECT_EQ(placed, c.placed);
  // Whatever the answer, the question about the existing subentry 001 is asked exactly once.
  EXPECT_EQ(asked, std::vector<std::string>{kFirstSubentryExists});
  const std::vector<TSubent> after = Scan(page);
  ASSERT_EQ(static_cast<int>(after.size()), c.subentries);
  if (!c.placed) {
    // On cancel the page keeps every old line.
    EXPECT_EQ(page.Lines(), old);
    return;
  }
  const bool oldKept = std::find(page.Lines().begin(), page.Lines().end(), old[3]) != page.Lines().end();
  EXPECT_EQ(oldKept, c.answer == 1);
  // On replace the new subentry 001 is the first one; on add it follows the old 001.
  const TSubent& added = c.answer == 0 ? after[0] : after[1];
  EXPECT_EQ(page.Line(added.SubentLine), MakeSubentRecord("12345", 1, kDay));
  // The TITLE keyword stands two lines below the SUBENT record, after BIB.
  EXPECT_EQ(page.Line(added.SubentLine + 2), KeywordLabel(KeywordIndex("TITLE")));
  EXPECT_TRUE(IsComplete(page.Lines()));
}

INSTANTIATE_TEST_SUITE_P(Cases, PlaceFirst,
                         ::testing::Values(FirstCase{"Replace", 0, true, 2}, FirstCase{"Add", 1, true, 3},
                                           FirstCase{"Cancel", -1, false, 2}),
                         [](const ::testing::TestParamInfo<FirstCase>& info) { return std::string(info.param.name); });

TEST(PlaceFirstSubentry, FileOfOneLineGetsItAtTheTop) {
  MemoryLines page({"ENDENTRY"});
  bool asked = false;
  EXPECT_TRUE(PlaceFirstSubentry(page, Scan(page), "12345", kFirstBody, [&](const std::string&) {
    asked = true;
    return 0;
  }, kDay));
  EXPECT_FALSE(asked);
  EXPECT_EQ(page.Line(1), MakeSubentRecord("12345", 1, kDay));
  EXPECT_EQ(page.Line(page.LineCount()), "ENDENTRY");
}

TEST(PlaceFirstSubentry, WithoutSubentry001AtTheEndBeforeEndEntry) {
  MemoryLines page(Entry(1));
  // Only the data subentry stays.
  const std::vector<TSubent> before = Scan(page);
  // The count End - Sub + 1 takes the whole subentry 001, from its SUBENT to its ENDSUBENT record.
  page.DeleteLines(before[0].SubentLine, before[0].EndSubentLine - before[0].SubentLine + 1);
  bool asked = false;
  EXPECT_TRUE(PlaceFirstSubentry(page, Scan(page), "12345", kFirstBody, [&](const std::string&) {
    asked = true;
    return 0;
  }, kDay));
  EXPECT_FALSE(asked);
  const std::vector<TSubent> after = Scan(page);
  ASSERT_EQ(after.size(), 2u);
  // The new subentry 001 follows the data subentry, at the end before ENDENTRY.
  EXPECT_EQ(after[1].Number, "12345001");
  EXPECT_TRUE(IsComplete(page.Lines()));
}

}  // namespace
}  // namespace quillet
