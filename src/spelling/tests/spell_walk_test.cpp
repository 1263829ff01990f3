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

struct NumberCase {
  std::string word;
  bool number;
};

class NumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTest, Word) { EXPECT_EQ(IsNumberWord(GetParam().word), GetParam().number) << GetParam().word; }

INSTANTIATE_TEST_SUITE_P(Words, NumberTest,
                         ::testing::Values(NumberCase{"92", true}, NumberCase{"235", true}, NumberCase{"1999", true},
                                           NumberCase{"5E", true}, NumberCase{"5E3", true}, NumberCase{"2d10", true},
                                           NumberCase{"", false}, NumberCase{"U", false}, NumberCase{"235U", false},
                                           NumberCase{"E5", false}, NumberCase{"5E3X", false}, NumberCase{"1st", false}));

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
  EXPECT_EQ(speller.calls.front(), "Start");
  EXPECT_EQ(speller.calls[speller.calls.size() - 2], "Finish");
  EXPECT_EQ(speller.calls.back(), "Close");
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
  EXPECT_TRUE(lines.IsModified());
}

TEST(BibSpellWalk, ShorterReplacementKeepsTheRestOfTheLine) {
  MemoryLines lines(kEntry);
  ScriptedSpeller speller;
  speller.answers["cross"] = {2, "CS"};
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_EQ(lines.Line(4), "TITLE      Mesurement of CS sections");
  EXPECT_EQ(speller.CheckedWords()[3], "sections");
}

TEST(BibSpellWalk, EmptyReplacementLeavesTheWordAndGoesOn) {
  MemoryLines lines(kEntry);
  ScriptedSpeller speller;
  speller.answers["Mesurement"] = {kSpellKeep, ""};
  speller.answers["of"] = {kSpellIgnore, ""};
  SpellCheckBibSections(lines, Scan(lines), speller);
  EXPECT_EQ(AllLines(lines), kEntry);
  EXPECT_EQ(speller.CheckedWords().size(), 14u);
}

TEST(BibSpellWalk, CancelStopsTheWholeWalkButFinishes) {
  MemoryLines lines(kEntry);
  lines.SetCaret({2, 3});
  ScriptedSpeller speller;
  speller.answers["cross"] = {kSpellStop, ""};
  SpellCheckBibSections(lines, Scan(lines), speller);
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
  hooks.select = [&](int line, int start, int length) {
    // The selection is the word handed over next.
    selected.push_back(lines[static_cast<std::size_t>(line)].substr(static_cast<std::size_t>(start),
                                                                     static_cast<std::size_t>(length)));
  };
  SpellCheckFreeText(lines, speller, hooks);
  EXPECT_EQ(speller.CheckedWords(), c.checked);
  EXPECT_EQ(lines, c.after);
  EXPECT_EQ(selected, c.checked);
  EXPECT_EQ(speller.calls.back(), "Close");
}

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
  EXPECT_TRUE(SpellCheckFreeText(lines, speller, hooks));
  EXPECT_EQ(replaced, std::vector<std::string>{"0:2+10=Measurement"});
  EXPECT_EQ(speller.CheckedWords(), (std::vector<std::string>{"a", "Mesurement", "b"}));
}

TEST(FreeTextWalk, FailedStartChecksNothing) {
  Lines lines = {"Mesurement"};
  ScriptedSpeller speller;
  speller.startResult = false;
  EXPECT_FALSE(SpellCheckFreeText(lines, speller));
  EXPECT_EQ(speller.calls, (std::vector<std::string>{"Start", "Close"}));
}

}  // namespace
}  // namespace quillet
