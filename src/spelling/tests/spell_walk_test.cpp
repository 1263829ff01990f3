/*
 * Exercises the spell-check walks with a ScriptedSpeller, whose call log shows which words were
 * handed over, in what order, and where Start, Finish and Close fell. The first group pins the
 * word rules: which characters split words, and which word WordAtColumn finds at a 1-based column.
 * The BIB walk tests parse a small entry with Scan, run SpellCheckBibSections, and then compare
 * the lines, the caret and the log. ReplaceWordInRecord is also checked on its own, where text
 * that grows past column 66 moves to continuation records. The last group drives
 * SpellCheckFreeText over plain string lines through its select and replace hooks.
 */
#include "spelling/spell_walk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/memory_lines.h"
#include "core/structure.h"
#include "spelling/speller.h"
#include "spelling/tests/scripted_speller.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// ---- The delimiters, numbers and the word at a column ----

struct DelimiterCase {
  char c;
  bool delimiter;
};

class DelimiterTest : public ::testing::TestWithParam<DelimiterCase> {};

// The character is streamed into the failure message so a failing case names itself; '\xC0' checks
// that a byte above 127 is not taken as a delimiter.
TEST_P(DelimiterTest, Set) { EXPECT_EQ(IsWordDelimiter(GetParam().c), GetParam().delimiter) << GetParam().c; }

INSTANTIATE_TEST_SUITE_P(Chars, DelimiterTest,
                         ::testing::Values(DelimiterCase{'\t', true}, DelimiterCase{'\r', true}, DelimiterCase{'\n', true},
                                           DelimiterCase{' ', true}, DelimiterCase{'\'', true}, DelimiterCase{'`', true},
                                           DelimiterCase{'"', true}, DelimiterCase{',', true}, DelimiterCase{'.', true},
                                           DelimiterCase{'/', true}, DelimiterCase{'?', true}, DelimiterCase{';', true},
                                           DelimiterCase{':', true}, DelimiterCase{'<', true}, DelimiterCase{'>', true},
                                           DelimiterCase{'[', true}, DelimiterCase{']', true}, DelimiterCase{'{', true},
                                           DelimiterCase{'}', true}, DelimiterCase{'-', true}, DelimiterCase{'=', true},
                                           DelimiterCase{'\\', true}, DelimiterCase{'+', true}, DelimiterCase{'|', true},
                                           DelimiterCase{'(', true}, DelimiterCase{')', true}, DelimiterCase{'%', true},
                                           DelimiterCase{'@', true}, DelimiterCase{'&', true}, DelimiterCase{'^', true},
                                           DelimiterCase{'$', true}, DelimiterCase{'#', true}, DelimiterCase{'!', true},
                                           DelimiterCase{'~', true}, DelimiterCase{'*', true}, DelimiterCase{'A', false},
                                           DelimiterCase{'z', false}, DelimiterCase{'0', false}, DelimiterCase{'_', false},
                                           DelimiterCase{'\xC0', false}));

struct WordAtCase {
  std::string line;
  int column;
  std::string word;
};

class WordAtColumnTest : public ::testing::TestWithParam<WordAtCase> {};

TEST_P(WordAtColumnTest, Word) {
  EXPECT_EQ(WordAtColumn(GetParam().line, GetParam().column), GetParam().word)
      << GetParam().line << " @" << GetParam().column;
}

// Columns are 1-based: "TITLE" and six blanks fill columns 1-11, so "Mesurement" spans 12-21 and
// column 22 is the blank. In "(92-U-235" column 12 is "(", 13-14 are "92", 16 is "U" and 18-20 are
// "235", so both 18 and 19 give the whole run. In the last case column 11 holds the digit 1, which
// is no delimiter, yet the word found at 12 is only "Text".
INSTANTIATE_TEST_SUITE_P(
    Lines, WordAtColumnTest,
    ::testing::Values(WordAtCase{"TITLE      Mesurement of cross sections", 12, "Mesurement"},
                      WordAtCase{"TITLE      Mesurement of cross sections", 22, ""},          // the blank
                      WordAtCase{"TITLE      Mesurement of cross sections", 23, "of"},
                      WordAtCase{"TITLE      Mesurement", 40, ""},                           // beyond the line
                      WordAtCase{"SAMPLE     (92-U-235", 12, ""},                            // "("
                      WordAtCase{"SAMPLE     (92-U-235", 13, "92"},
                      WordAtCase{"SAMPLE     (92-U-235", 16, "U"},
                      WordAtCase{"SAMPLE     (92-U-235", 18, "235"},
                      WordAtCase{"SAMPLE     (92-U-235", 19, "235"},                          // the run around it
                      WordAtCase{"SAMPLE    1Text", 12, "Text"}));                            // not into the pointer

// ---- The BIB walk ----

const Lines kEntry = {
    "ENTRY            12345   20230101",                      // 1
    "SUBENT        12345001   20230101",                      // 2
    "BIB                  2          3",                      // 3
    "TITLE      Mesurement of cross sections",                // 4
    "SAMPLE     (92-U-235)",                                  // 5
    "ENDBIB               2",                                 // 6
    "COMMON               1          3",                      // 7
    "EN         Wrongword",                                   // 8
    "ENDCOMMON            3",                                 // 9
    "ENDSUBENT            5",                                 // 10
    "SUBENT        12345002   20230101",                      // 11
    "BIB                  1          1",                      // 12
    "REACTION   (92-U-235(N,F),,SIG) Fision",                 // 13
    "ENDBIB               1",                                 // 14
    "NOCOMMON             0          0",                      // 15
    "DATA                 2          1",                      // 16
    "EN         DATA",                                        // 17
    "MEV        Tabel",                                       // 18
    "ENDDATA              3",                                 // 19
    "ENDSUBENT            5",                                 // 20
    "ENDENTRY             2",                                 // 21
};

// Registers only TITLE, SAMPLE and REACTION as keyword codes, then parses the page into the
// TSubent list that each BIB walk below is given.
std::vector<TSubent> Scan(const EditorLines& lines) {
  KeywordCodes codes;
  for (const char* keyword : {"TITLE", "SAMPLE", "REACTION"}) codes.Add(keyword);
  return ParseStructure(lines, codes);
}

TEST(BibSpellWalk, ChecksEveryWordOfTheBibSectionsOnly) {
  MemoryLines lines(kEntry);
  lines.SetCaret({8, 5});
  ScriptedSpeller speller;
  SpellCheckBibSections(lines, Scan(lines), speller);
  // (92-U-235 is split at "(" and "-"; keywords, COMMON and DATA are never handed over.
  const std::vector<std::string> expected = {"Mesurement", "of", "cross", "sections", "92", "U",   "235",
                                             "92",         "U",  "235",   "N",        "F",  "SIG", "Fision"};
  EXPECT_EQ(speller.CheckedWords(), expected);
  // Start comes first, and Finish is second to last, followed by Close, so the session is finished
  // before it is closed.
  EXPECT_EQ(speller.calls.front(), "Start");
  EXPECT_EQ(speller.calls[speller.calls.size() - 2], "Finish");
  EXPECT_EQ(speller.calls.back(), "Close");
  // With no answer giving a replacement, every line must come back exactly as it was.
  EXPECT_EQ(AllLines(lines), kEntry);
  EXPECT_EQ(lines.GetCaret().line, 8);
  EXPECT_EQ(lines.GetCaret().column, 5);
}

TEST(BibSpellWalk, ReplacementChangesTheLineAndTheWalkGoesOnAfterIt) {
  MemoryLines lines(kEntry);
  ScriptedSpeller speller;
  speller.answers["Mesurement"] = {11, "Measurement"};
  speller.answers["Fision"] = {7, "Fission"};
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_EQ(lines.Line(4), "TITLE      Measurement of cross sections");
  EXPECT_EQ(lines.Line(13), "REACTION   (92-U-235(N,F),,SIG) Fission");
  const std::vector<std::string> words = speller.CheckedWords();
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words[1], "of");
  // A replacement marks the lines modified, unlike the untouched runs.
  EXPECT_TRUE(lines.IsModified());
}

TEST(BibSpellWalk, ShorterReplacementKeepsTheRestOfTheLine) {
  MemoryLines lines(kEntry);
  ScriptedSpeller speller;
  speller.answers["cross"] = {2, "CS"};
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_EQ(lines.Line(4), "TITLE      Mesurement of CS sections");
  // Index 3 is "sections": after the two-letter "CS" the walk resumes at the right column, neither
  // checking "CS" nor skipping the following word.
  EXPECT_EQ(speller.CheckedWords()[3], "sections");
}

TEST(BibSpellWalk, EmptyReplacementLeavesTheWordAndGoesOn) {
  MemoryLines lines(kEntry);
  ScriptedSpeller speller;
  speller.answers["Mesurement"] = {kSpellKeep, ""};
  speller.answers["of"] = {kSpellIgnore, ""};
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_EQ(AllLines(lines), kEntry);
  // Keep and Ignore with empty text both leave every line as it was. All 14 words of the first
  // test are still checked, so neither answer ends the walk.
  EXPECT_EQ(speller.CheckedWords().size(), 14u);
}

TEST(BibSpellWalk, CancelStopsTheWholeWalkButFinishes) {
  MemoryLines lines(kEntry);
  lines.SetCaret({2, 3});
  ScriptedSpeller speller;
  speller.answers["cross"] = {kSpellStop, ""};
  SpellCheckBibSections(lines, Scan(lines), speller);
  // kSpellStop on "cross" ends the checks right after that word, yet Finish and Close still
  // follow; the caret set at {2, 3} comes back.
  const std::vector<std::string> expected = {"Start", "Check Mesurement", "Check of", "Check cross", "Finish", "Close"};
  EXPECT_EQ(speller.calls, expected);
  EXPECT_EQ(lines.GetCaret().line, 2);
  EXPECT_EQ(lines.GetCaret().column, 3);
}

TEST(BibSpellWalk, FailedStartLeavesFileAndCaretAndStillCloses) {
  MemoryLines lines(kEntry);
  lines.SetCaret({4, 15});
  ScriptedSpeller speller;
  speller.startResult = false;
  SpellCheckBibSections(lines, Scan(lines), speller);
  // When SpellerStart returns false, no word is checked and Finish is skipped, but Close is still
  // called; the lines, the modified flag and the caret stay untouched.
  const std::vector<std::string> expected = {"Start", "Close"};
  EXPECT_EQ(speller.calls, expected);
  EXPECT_EQ(AllLines(lines), kEntry);
  EXPECT_FALSE(lines.IsModified());
  EXPECT_EQ(lines.GetCaret().line, 4);
  EXPECT_EQ(lines.GetCaret().column, 15);
}

TEST(BibSpellWalk, SectionWithoutEndbibIsNotChecked) {
  MemoryLines lines(Lines{"SUBENT        12345001   20230101", "BIB                  1          1",
                          "TITLE      Mesurement", "ENDSUBENT            3"});
  ScriptedSpeller speller;
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_TRUE(speller.CheckedWords().empty());
}

// ---- Records with an identification, and replacements that no longer fit ----

// text padded to column 66, then the identification in columns 67-80.
std::string Record(const std::string& text, const std::string& identification) {
  // resize both pads and cuts: text longer than 66 columns is truncated, so the identification
  // always starts at column 67. For example, "TITLE      Fision yields" (24 characters) gets 42
  // blanks.
  std::string record = text;
  record.resize(66, ' ');
  return record + identification;
}

// column is the 1-based start of the word and length is its length. In the cases, resumeRecord is
// 0 when the replacement stays in the record and 1 when it moved to the first continuation, and
// resumeColumn is the column just past it.
struct ReplaceCase {
  std::string name;
  std::string record;
  int column;
  int length;
  std::string replacement;
  std::string after;
  Lines continuations;
  int resumeRecord;
  int resumeColumn;
};

class ReplaceWordInRecordTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceWordInRecordTest, Record) {
  const ReplaceCase& c = GetParam();
  const ReplacedRecord r = ReplaceWordInRecord(c.record, c.column, c.length, c.replacement);
  EXPECT_EQ(r.record, c.after);
  EXPECT_EQ(r.continuations, c.continuations);
  EXPECT_EQ(r.resumeRecord, c.resumeRecord);
  EXPECT_EQ(r.resumeColumn, c.resumeColumn);
  // The identification stays in columns 67-80.
  const auto identification = [](const std::string& record) { return record.size() > 66 ? record.substr(66) : ""; };
  EXPECT_EQ(identification(r.record), identification(c.record));
  // Every continuation must fit in 66 columns and start with eleven blanks, so its text begins at
  // column 12.
  for (const std::string& line : r.continuations) {
    EXPECT_LE(line.size(), 66u) << line;
    EXPECT_EQ(line.substr(0, 11), std::string(11, ' ')) << line;
  }
}

// Fourteen characters, exactly filling columns 67-80.
const std::string kId = "A0510100    12";

// NoIdentification turns the 10-letter word at 12 into 11 letters, so the walk resumes at 12 + 11
// = 23; the shorter case gives 26 + 2 = 28. The texts of LastWordGoesOn, ReplacementItselfGoesOn
// and ParenthesisInColumn13 fill exactly 66 columns, so one extra letter pushes out the last word.
// In ReplacementItselfGoesOn that last word is "sections" itself, so the walk resumes on
// continuation 1 at 12 + 8 = 20. TrailingBlanksMakeRoom has 39 characters plus 27 blanks, and one
// blank is dropped instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceWordInRecordTest,
    ::testing::Values(
        ReplaceCase{"NoIdentification", "TITLE      Mesurement of cross sections", 12, 10, "Measurement",
                    "TITLE      Measurement of cross sections", {}, 0, 23},
        ReplaceCase{"ShorterKeepsTheIdentification", Record("TITLE      Mesurement of cross sections", kId), 26, 5, "CS",
                    Record("TITLE      Mesurement of CS sections", kId), {}, 0, 28},
        ReplaceCase{"LongerKeepsTheIdentification", Record("TITLE      Mesurement of cross sections", kId), 12, 10,
                    "Measurement", Record("TITLE      Measurement of cross sections", kId), {}, 0, 23},
        ReplaceCase{"LastWordGoesOn", Record("TITLE      Mesurement of neutron capture cross sections for the Fe", kId), 12,
                    10, "Measurement", Record("TITLE      Measurement of neutron capture cross sections for the", kId),
                    {"           Fe"}, 0, 23},
        ReplaceCase{"ReplacementItselfGoesOn",
                    Record("TITLE      Total capture cross sections of iron and nickel sectons", kId), 60, 7, "sections",
                    Record("TITLE      Total capture cross sections of iron and nickel", kId), {"           sections"}, 1, 20},
        // A record of the continuation never starts with "(" in column 12; the pointer stays.
        ReplaceCase{"ParenthesisInColumn13", "COMMENT   2Mesurement of the yield and the ratio to the know (n,g)", 12, 10,
                    "Measurement", "COMMENT   2Measurement of the yield and the ratio to the know", {"            (n,g)"}, 0,
                    23},
        ReplaceCase{"NoBlankCutsAtColumn66", "SAMPLE     Mesurement-of-the-yield-and-the-ratio-to-the-know-value", 12, 10,
                    "Measurement", "SAMPLE     Measurement-of-the-yield-and-the-ratio-to-the-know-valu", {"           e"}, 0,
                    23},
        ReplaceCase{"TrailingBlanksMakeRoom", "TITLE      Mesurement of cross sections" + std::string(27, ' '), 12, 10,
                    "Measurement", "TITLE      Measurement of cross sections" + std::string(26, ' '), {}, 0, 23}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

// The TITLE text of record 4 fills all 66 columns, so lengthening any word there overflows it,
// while record 11 has room for "Fission".
const Lines kIdentified = {
    Record("ENTRY            12345   20230101", "12345000000001"),                                   // 1
    Record("SUBENT        12345001   20230101", "12345001000001"),                                   // 2
    Record("BIB                  2          3", "12345001000002"),                                   // 3
    Record("TITLE      Mesurement of neutron capture cross sections for the Fe", "12345001000003"),  // 4
    Record("SAMPLE     Natural iron", "12345001000004"),                                             // 5
    Record("ENDBIB               2", "12345001000005"),                                              // 6
    Record("NOCOMMON             0          0", "12345001000006"),                                   // 7
    Record("ENDSUBENT            5", "12345001099999"),                                              // 8
    Record("SUBENT        12345002   20230101", "12345002000001"),                                   // 9
    Record("BIB                  1          1", "12345002000002"),                                   // 10
    Record("TITLE      Fision yields", "12345002000003"),                                            // 11
    Record("ENDBIB               1", "12345002000004"),                                              // 12
    Record("ENDSUBENT            2", "12345002099999"),                                              // 13
    Record("ENDENTRY             2", "12345000099999"),                                              // 14
};

TEST(BibSpellWalk, NeverReadsTheIdentification) {
  MemoryLines lines(kIdentified);
  ScriptedSpeller speller;
  SpellCheckBibSections(lines, Scan(lines), speller);
  const std::vector<std::string> expected = {"Mesurement", "of",  "neutron", "capture", "cross", "sections", "for",
                                             "the",        "Fe",  "Natural", "iron",    "Fision", "yields"};
  // The identifications are digits, which are no delimiters, so reading columns 67-80 would have
  // added extra words to this list.
  EXPECT_EQ(speller.CheckedWords(), expected);
}

TEST(BibSpellWalk, TextThatNoLongerFitsGoesToAContinuationRecord) {
  MemoryLines lines(kIdentified);
  lines.SetCaret({11, 14});
  ScriptedSpeller speller;
  speller.answers["Mesurement"] = {11, "Measurement"};
  speller.answers["Fision"] = {7, "Fission"};
  SpellCheckBibSections(lines, Scan(lines), speller);
  Lines expected = kIdentified;
  expected[3] = Record("TITLE      Measurement of neutron capture cross sections for the", "12345001000003");
  expected.insert(expected.begin() + 4, "           Fe");
  expected[11] = Record("TITLE      Fission yields", "12345002000003");  // the second subentry, one line down
  EXPECT_EQ(AllLines(lines), expected);
  // Every word once: "Fe" on its new record, then the rest of the file.
  const std::vector<std::string> words = {"Mesurement", "of",  "neutron", "capture", "cross", "sections", "for",
                                          "the",        "Fe",  "Natural", "iron",    "Fision", "yields"};
  EXPECT_EQ(speller.CheckedWords(), words);
  // The caret comes back to its text, one record lower.
  EXPECT_EQ(lines.GetCaret().line, 12);
  EXPECT_EQ(lines.GetCaret().column, 14);
}

// An owner that parses the page again whenever a record is inserted, as the main window does.
class ReparsingLines : public MemoryLines {
 public:
  // Keeps a reference to the caller's vector, which must outlive this object; the test declares it
  // before the lines.
  ReparsingLines(const std::vector<std::string>& lines, std::vector<TSubent>& structure) : MemoryLines(lines), structure_(structure) {}
  void InsertLineAt(int n, const std::string& text) override {
    MemoryLines::InsertLineAt(n, text);
    // Parses after the base insert, so the new record is in the structure. This overwrites the
    // very vector SpellCheckBibSections was given, which tests that the walk copes with its
    // TSubent list changing under it.
    structure_ = Scan(*this);
  }

 private:
  std::vector<TSubent>& structure_;
};

TEST(BibSpellWalk, StructureParsedAgainDuringTheWalk) {
  std::vector<TSubent> structure;
  ReparsingLines lines(kIdentified, structure);
  // The constructor does not parse, so the first structure is built here, before the walk.
  structure = Scan(lines);
  ScriptedSpeller speller;
  speller.answers["Mesurement"] = {11, "Measurement"};
  speller.answers["Fision"] = {7, "Fission"};
  SpellCheckBibSections(lines, structure, speller);
  // Fourteen records plus the one "Fe" continuation; 13 checked words means no word was lost or
  // repeated across the reparse.
  EXPECT_EQ(lines.LineCount(), static_cast<int>(kIdentified.size()) + 1);
  EXPECT_EQ(lines.Line(5), "           Fe");
  EXPECT_EQ(lines.Line(12), Record("TITLE      Fission yields", "12345002000003"));
  EXPECT_EQ(speller.CheckedWords().size(), 13u);
}

TEST(BibSpellWalk, TheWalkGoesOnAfterAReplacementThatMovedOn) {
  MemoryLines lines(Lines{"SUBENT        12345001   20230101", "BIB                  1          2",
                          Record("TITLE      Total capture cross sections of iron and nickel sectons", "12345001000003"),
                          "           and their ratio", "ENDBIB               1", "ENDSUBENT            3"});
  ScriptedSpeller speller;
  speller.answers["sectons"] = {8, "sections"};
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_EQ(lines.Line(3), Record("TITLE      Total capture cross sections of iron and nickel", "12345001000003"));
  EXPECT_EQ(lines.Line(4), "           sections");
  EXPECT_EQ(lines.Line(5), "           and their ratio");
  const std::vector<std::string> words = speller.CheckedWords();
  ASSERT_GE(words.size(), 4u);
  // The last four are the misspelling and then the three words of the old continuation: the moved
  // "sections" is not checked again, and the walk goes on past it.
  EXPECT_EQ(std::vector<std::string>(words.end() - 4, words.end()),
            (std::vector<std::string>{"sectons", "and", "their", "ratio"}));
}

// ---- The free-text frame's walk ----

struct FreeTextCase {
  std::string name;
  Lines lines;
  std::map<std::string, ScriptedSpeller::Answer> answers;
  std::vector<std::string> checked;
  Lines after;
};

class FreeTextWalkTest : public ::testing::TestWithParam<FreeTextCase> {};

TEST_P(FreeTextWalkTest, Walk) {
  const FreeTextCase& c = GetParam();
  Lines lines = c.lines;
  ScriptedSpeller speller;
  speller.answers = c.answers;
  std::vector<std::string> selected;
  FreeTextWalkHooks hooks;
  // Reads from the same vector the walk edits, with 0-based line and start, so it records the text
  // selected at that moment.
  hooks.select = [&](int line, int start, int length) {
    // The selection is the word handed over next.
    selected.push_back(lines[static_cast<std::size_t>(line)].substr(static_cast<std::size_t>(start),
                                                                     static_cast<std::size_t>(length)));
  };
  SpellCheckFreeText(lines, speller, hooks);
  EXPECT_EQ(speller.CheckedWords(), c.checked);
  EXPECT_EQ(lines, c.after);
  // Equal lists mean select is called exactly once per checked word, in the same order.
  EXPECT_EQ(selected, c.checked);
  EXPECT_EQ(speller.calls.back(), "Close");
}

// Unlike the BIB walk, words split only at blanks and line ends, so "(92-U-235)" and "sections."
// stay whole. In Replacement, "Mesurement," is replaced with its comma, and the double blank is
// kept. With no lines, Close is still the last call.
INSTANTIATE_TEST_SUITE_P(
    Cases, FreeTextWalkTest,
    ::testing::Values(
        // A word runs up to the next blank: punctuation stays with it.
        FreeTextCase{"UpToBlank", {"Mesurement of (92-U-235) cross ", "sections."}, {},
                     {"Mesurement", "of", "(92-U-235)", "cross", "sections."},
                     {"Mesurement of (92-U-235) cross ", "sections."}},
        FreeTextCase{"Replacement", {"Mesurement, of  it"}, {{"Mesurement,", {12, "Measurement,"}}},
                     {"Mesurement,", "of", "it"}, {"Measurement, of  it"}},
        FreeTextCase{"Stop", {"one two three"}, {{"two", {kSpellStop, ""}}}, {"one", "two"}, {"one two three"}},
        FreeTextCase{"IgnoreIsKeep", {"one two"}, {{"one", {kSpellIgnore, ""}}}, {"one", "two"}, {"one two"}},
        FreeTextCase{"Empty", {}, {}, {}, {}}),
    [](const ::testing::TestParamInfo<FreeTextCase>& info) { return info.param.name; });

TEST(FreeTextWalk, ReplaceHookGetsTheWordAndItsReplacement) {
  Lines lines = {"a Mesurement b"};
  ScriptedSpeller speller;
  speller.answers["Mesurement"] = {11, "Measurement"};
  std::vector<std::string> replaced;
  FreeTextWalkHooks hooks;
  hooks.replace = [&](int line, int start, int length, const std::string& text) {
    replaced.push_back(std::to_string(line) + ":" + std::to_string(start) + "+" + std::to_string(length) + "=" + text);
  };
  // The walk returns true here, after a successful start.
  EXPECT_TRUE(SpellCheckFreeText(lines, speller, hooks));
  EXPECT_EQ(replaced, std::vector<std::string>{"0:2+10=Measurement"});
  EXPECT_EQ(speller.CheckedWords(), (std::vector<std::string>{"a", "Mesurement", "b"}));
}

TEST(FreeTextWalk, FailedStartChecksNothing) {
  Lines lines = {"Mesurement"};
  ScriptedSpeller speller;
  speller.startResult = false;
  // false when SpellerStart fails.
  EXPECT_FALSE(SpellCheckFreeText(lines, speller));
  EXPECT_EQ(speller.calls, (std::vector<std::string>{"Start", "Close"}));
}

}  // namespace
}  // namespace quillet
