/*
 * Tests the search, replace and print helpers over page lines. FindText searches from a 1-based
 * caret, forward or backward. It can match case, match whole words only, or cover the whole page
 * regardless of the caret. It returns the line, start column and length of the match. WordAt takes
 * the run of non-delimiter characters under a column. FindAndReport and ReplaceWithConfirmation
 * report and ask through a scripted prompter. PrintedLines and PrintedSelection give lines cut at
 * 1023 characters, and a selection keeps its text in its original columns.
 */
#include "workspace/text_search.h"

#include <gtest/gtest.h>

#include "core/memory_lines.h"

namespace quillet {
namespace {

const std::vector<std::string> kPage = {
    "TITLE      Measurement of the cross section",        // 1
    "AUTHOR     (A.B.Smith, C.Jones)",                     // 2
    "REACTION   (92-U-235(N,F),,SIG) measurement",         // 3
    "COMMENT    MEASUREMENTS were repeated; measurement",  // 4
};

struct FindCase {
  const char* name;
  std::string text;
  SearchOptions options;
  Caret from;
  // Either a match, given as line, start column and length, or no match at all.
  std::optional<TextMatch> expected;
};

class FindTextTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTextTest, FindsTheExpectedMatch) {
  const FindCase& c = GetParam();
  const MemoryLines lines(kPage);
  EXPECT_EQ(FindText(lines, c.text, c.options, c.from), c.expected);
}

// Designated initialisers leave every option not named at its default, so kDown means forward,
// ignoring case, any match and caret-based.
const SearchOptions kDown{};
const SearchOptions kUp{.backwards = true};
const SearchOptions kDownCase{.matchCase = true};
const SearchOptions kUpCase{.backwards = true, .matchCase = true};
const SearchOptions kDownWhole{.wholeWords = true};
const SearchOptions kUpWhole{.backwards = true, .wholeWords = true};
const SearchOptions kDownGlobal{.global = true};
const SearchOptions kUpGlobal{.backwards = true, .global = true};

INSTANTIATE_TEST_SUITE_P(
    Search, FindTextTest,
    ::testing::Values(
        FindCase{"DownFromStartIgnoresCase", "measurement", kDown, {1, 1}, TextMatch{1, 12, 11}},
        FindCase{"DownStartsAtTheCaret", "measurement", kDown, {1, 12}, TextMatch{1, 12, 11}},
        FindCase{"DownSkipsMatchBeforeCaret", "measurement", kDown, {1, 13}, TextMatch{3, 33, 11}},
        FindCase{"DownMatchCase", "MEASUREMENT", kDownCase, {1, 1}, TextMatch{4, 12, 11}},
        FindCase{"DownMatchCaseLowerFirst", "measurement", kDownCase, {1, 1}, TextMatch{3, 33, 11}},
        FindCase{"DownNothingAfterLast", "measurement", kDown, {4, 41}, std::nullopt},
        FindCase{"UpFindsTheNearestBefore", "measurement", kUp, {4, 40}, TextMatch{4, 12, 11}},
        FindCase{"UpMatchMustEndBeforeCaret", "measurement", kUp, {4, 22}, TextMatch{3, 33, 11}},
        FindCase{"UpMatchEndingAtCaret", "measurement", kUp, {4, 23}, TextMatch{4, 12, 11}},
        FindCase{"UpMatchCase", "Measurement", kUpCase, {4, 99}, TextMatch{1, 12, 11}},
        FindCase{"UpNothingBeforeFirst", "measurement", kUp, {1, 20}, std::nullopt},
        FindCase{"WholeWordsSkipsLongerWord", "measurement", kDownWhole, {4, 1}, TextMatch{4, 40, 11}},
        FindCase{"WholeWordsUpSkipsLongerWord", "measurement", kUpWhole, {4, 41}, TextMatch{3, 33, 11}},
        FindCase{"WholeWordsBoundedByDelimiters", "U", kDownWhole, {1, 1}, TextMatch{3, 16, 1}},
        FindCase{"AnyMatchInsideWords", "U", kDown, {1, 1}, TextMatch{1, 16, 1}},
        FindCase{"WholeWordAtLineEnd", "measurement", kDownWhole, {4, 40}, TextMatch{4, 40, 11}},
        FindCase{"WholeWordsInsideWordNotFound", "Smit", kDownWhole, {1, 1}, std::nullopt},
        FindCase{"WholeWordsDelimiterInText", "Smith,", kDown, {1, 1}, TextMatch{2, 17, 6}},
        FindCase{"GlobalDownIgnoresCaret", "measurement", kDownGlobal, {4, 40}, TextMatch{1, 12, 11}},
        FindCase{"GlobalUpStartsAtTheEnd", "measurement", kUpGlobal, {1, 1}, TextMatch{4, 40, 11}},
        FindCase{"EmptyTextFindsNothing", "", kDown, {1, 1}, std::nullopt},
        FindCase{"NoMatchAcrossLines", "section AUTHOR", kDown, {1, 1}, std::nullopt},
        FindCase{"CaretBeyondLineEndDown", "AUTHOR", kDown, {1, 90}, TextMatch{2, 1, 6}},
        FindCase{"CaretBeyondLineEndUp", "section", kUp, {1, 90}, TextMatch{1, 37, 7}}),
    [](const ::testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// Only the first 255 characters of the search text are used. The 256-character text therefore
// matches the run of a's at column 3 with length 255.
TEST(FindText, UsesAtMostTheFirst255Characters) {
  const std::string longWord(255, 'a');
  const MemoryLines lines({"x " + longWord + " y"});
  // 256 characters: the 256th ('b') is dropped, so the 255 a's are found.
  EXPECT_EQ(FindText(lines, longWord + "b", kDown, {1, 1}), (TextMatch{1, 3, 255}));
  // 254 a's then 'b': all 255 count, and the line holds no 'b' after the a's.
  EXPECT_EQ(FindText(lines, std::string(254, 'a') + "b", kDown, {1, 1}), std::nullopt);
}

TEST(FindText, IgnoresTheCaseOfCyrillicLetters) {
  // "Дубна" and "ДУБНА" in Windows-1251.
  const MemoryLines lines({"INSTITUTE  \xC4\xD3\xC1\xCD\xC0"});
  // The same search bytes match when case is ignored and fail with matchCase, so case folding here
  // also covers bytes above 0x7F.
  EXPECT_EQ(FindText(lines, "\xC4\xF3\xE1\xED\xE0", kDown, {1, 1}), (TextMatch{1, 12, 5}));
  EXPECT_EQ(FindText(lines, "\xC4\xF3\xE1\xED\xE0", kDownCase, {1, 1}), std::nullopt);
}

TEST(FindText, EmptyPageFindsNothing) {
  const MemoryLines lines;
  EXPECT_EQ(FindText(lines, "a", kDown, {1, 1}), std::nullopt);
  // With no lines, both a forward and a global backward search return no match.
  EXPECT_EQ(FindText(lines, "a", kUpGlobal, {1, 1}), std::nullopt);
}

struct WordCase {
  std::string line;
  int column;
  std::string expected;
};

class WordAtTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(WordAtTest, TakesTheRunOfNonDelimiters) {
  EXPECT_EQ(WordAt(GetParam().line, GetParam().column), GetParam().expected);
}

// Columns are 1-based. Column 0, a column past the line, or a column on a delimiter gives an empty
// word. The apostrophe is a delimiter, so "isn't" at column 3 gives "isn". Underscores and digits
// belong to words.
INSTANTIATE_TEST_SUITE_P(
    Words, WordAtTest,
    ::testing::Values(WordCase{"TITLE      MEASUREMENT of", 12, "MEASUREMENT"},
                      WordCase{"TITLE      MEASUREMENT of", 17, "MEASUREMENT"},
                      WordCase{"TITLE      MEASUREMENT of", 22, "MEASUREMENT"},
                      WordCase{"TITLE      MEASUREMENT of", 23, ""},  // the blank after it
                      WordCase{"TITLE      MEASUREMENT of", 25, "of"},
                      WordCase{"TITLE      MEASUREMENT of", 26, ""},  // beyond the line
                      WordCase{"TITLE      MEASUREMENT of", 0, ""},
                      WordCase{"(92-U-235(N,F)", 1, ""}, WordCase{"(92-U-235(N,F)", 2, "92"},
                      WordCase{"(92-U-235(N,F)", 5, "U"}, WordCase{"(92-U-235(N,F)", 8, "235"},
                      WordCase{"a'b`c\"d,e.f/g?h;i:j<k>l[m]n{o}p-q=r\\s+t|u(v)w%x@y&z^A$B#C!D~E*F\tG", 1, "a"},
                      WordCase{"isn't", 3, "isn"}, WordCase{"x_y2", 2, "x_y2"}));

TEST(WordAt, EveryDelimiterSplitsWords) {
  const std::string delimiters = "\t\r\n '`\",./?;:<>[]{}-=\\+|()%@&^$#!~*";
  for (const char d : delimiters) {
    const std::string line = std::string("ab") + d + "cd";
    EXPECT_EQ(WordAt(line, 1), "ab") << static_cast<int>(d);
    EXPECT_EQ(WordAt(line, 3), "") << static_cast<int>(d);
    EXPECT_EQ(WordAt(line, 4), "cd") << static_cast<int>(d);
  }
  // Letters, digits, underscores and the bytes \xC4 and \xE0 do not split words, so each
  // five-character test string comes back whole.
  for (const char c : std::string("Z09_\xC4\xE0")) {
    const std::string word = std::string("ab") + c + "cd";
    EXPECT_EQ(WordAt(word, 1), word) << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST(WordAtCaret, ReadsTheCaretLine) {
  const MemoryLines lines(kPage);
  EXPECT_EQ(WordAtCaret(lines, {1, 15}), "Measurement");
  EXPECT_EQ(WordAtCaret(lines, {2, 19}), "Smith");
  // A caret line past the page's last line gives an empty word.
  EXPECT_EQ(WordAtCaret(lines, {5, 1}), "");
}

TEST(EntireScopeCaret, FirstOrLastLine) {
  const MemoryLines lines(kPage);
  // The flag picks the first line (false) or the last line (true); the column is 1 either way.
  EXPECT_EQ(EntireScopeCaret(lines, false).line, 1);
  EXPECT_EQ(EntireScopeCaret(lines, false).column, 1);
  EXPECT_EQ(EntireScopeCaret(lines, true).line, 4);
  EXPECT_EQ(EntireScopeCaret(lines, true).column, 1);
}

// A search that fails shows one Inform message quoting the search text. A search that succeeds
// adds no message, so the count stays at one.
TEST(FindAndReport, InformsWhenNotFound) {
  const MemoryLines lines(kPage);
  ScriptedPrompter prompter;
  EXPECT_EQ(FindAndReport(lines, "FISSION", kDown, {1, 1}, prompter), std::nullopt);
  ASSERT_EQ(prompter.Messages().size(), 1U);
  EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Inform);
  EXPECT_EQ(prompter.Messages()[0].text, "Search string 'FISSION' not found");
  EXPECT_EQ(FindAndReport(lines, "Jones", kDown, {1, 1}, prompter), (TextMatch{2, 26, 5}));
  EXPECT_EQ(prompter.Messages().size(), 1U);
}

struct ReplaceCase {
  const char* name;
  SearchOptions options;
  Caret from;
  std::deque<DialogResult> answers;
  ReplaceResult result;
  std::vector<TextMatch> shown;
  std::vector<std::string> linesAfter;
  int caretLine;
  int caretColumn;
  bool notFoundShown;
};

const std::vector<std::string> kTwo = {"SAMPLE     Oxide sample", "DETECTOR   (GELI) sample holder"};

class ReplaceTest : public ::testing::TestWithParam<ReplaceCase> {};

// Each candidate is passed to the callback and then confirmed with Yes, No or Cancel, taken in
// order from the scripted answers. Yes replaces that one occurrence and stops. No moves on to the
// next candidate. Cancel stops with nothing changed. Running out of candidates reports "not
// found".
TEST_P(ReplaceTest, AsksAndReplacesAtMostOnce) {
  const ReplaceCase& c = GetParam();
  MemoryLines lines(kTwo);
  lines.SetCaret(c.from);
  ScriptedPrompter prompter(c.answers);
  std::vector<TextMatch> shown;
  const ReplaceResult result = ReplaceWithConfirmation(lines, "sample", "target", c.options, c.from, prompter,
                                                       [&](const TextMatch& m) { shown.push_back(m); });
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(lines.Lines(), c.linesAfter);
  EXPECT_EQ(lines.GetCaret().line, c.caretLine);
  EXPECT_EQ(lines.GetCaret().column, c.caretColumn);
  const auto& messages = prompter.Messages();
  ASSERT_EQ(messages.size(), c.shown.size() + (c.notFoundShown ? 1 : 0));
  for (std::size_t i = 0; i < c.shown.size(); ++i) {
    EXPECT_EQ(messages[i].kind, ScriptedPrompter::Kind::Confirm);
    EXPECT_EQ(messages[i].text, "Replace this occurrence?");
    EXPECT_TRUE(messages[i].withCancel);
  }
  if (c.notFoundShown) {
    EXPECT_EQ(messages.back().kind, ScriptedPrompter::Kind::Inform);
    EXPECT_EQ(messages.back().text, "Search string 'sample' not found");
  }
}

using DR = DialogResult;
const std::vector<std::string> kUnchanged = kTwo;

// After a replacement, the caret stands just after the new text: a replacement at {1,1} leaves it
// at {1,7}. Without a replacement, the caret is left after the last match shown when going down,
// or at its start when going up. The global case ignores the caret at {2,30} and starts from the
// top. From {2,26}, past the last "sample" (columns 19 to 24), nothing is asked and the caret
// stays where it was.
INSTANTIATE_TEST_SUITE_P(
    Replace, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"YesOnFirst", kDown, {1, 1}, {DR::Yes}, ReplaceResult::Replaced, {{1, 1, 6}},
                    {"target     Oxide sample", kTwo[1]}, 1, 7, false},
        ReplaceCase{"NoThenYes", kDown, {1, 1}, {DR::No, DR::Yes}, ReplaceResult::Replaced, {{1, 1, 6}, {1, 18, 6}},
                    {"SAMPLE     Oxide target", kTwo[1]}, 1, 24, false},
        ReplaceCase{"NoOnEvery", kDown, {1, 1}, {DR::No, DR::No, DR::No}, ReplaceResult::NotFound,
                    {{1, 1, 6}, {1, 18, 6}, {2, 19, 6}}, kUnchanged, 2, 25, true},
        ReplaceCase{"CancelStops", kDown, {1, 1}, {DR::No, DR::Cancel}, ReplaceResult::Cancelled,
                    {{1, 1, 6}, {1, 18, 6}}, kUnchanged, 1, 24, false},
        ReplaceCase{"MatchCaseSkipsCapitals", {.matchCase = true}, {1, 1}, {DR::Yes}, ReplaceResult::Replaced,
                    {{1, 18, 6}}, {"SAMPLE     Oxide target", kTwo[1]}, 1, 24, false},
        ReplaceCase{"UpCollapsesToStart", kUp, {2, 99}, {DR::No, DR::Cancel}, ReplaceResult::Cancelled,
                    {{2, 19, 6}, {1, 18, 6}}, kUnchanged, 1, 18, false},
        ReplaceCase{"UpNoThenYes", kUp, {2, 99}, {DR::No, DR::Yes}, ReplaceResult::Replaced, {{2, 19, 6}, {1, 18, 6}},
                    {"SAMPLE     Oxide target", kTwo[1]}, 1, 24, false},
        ReplaceCase{"GlobalStartsAtTopThenGoesOn", kDownGlobal, {2, 30}, {DR::No, DR::Yes}, ReplaceResult::Replaced,
                    {{1, 1, 6}, {1, 18, 6}}, {"SAMPLE     Oxide target", kTwo[1]}, 1, 24, false},
        ReplaceCase{"NothingFromCaretKeepsCaret", kDown, {2, 26}, {}, ReplaceResult::NotFound, {}, kUnchanged, 2, 26,
                    true}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

// Every line is cut to its first 1023 characters; shorter and empty lines come through unchanged.
TEST(PrintedLines, EveryLineCutAt1023) {
  const MemoryLines lines({"first", std::string(1100, 'x'), "", "last"});
  const std::vector<std::string> printed = PrintedLines(lines);
  ASSERT_EQ(printed.size(), 4U);
  EXPECT_EQ(printed[0], "first");
  EXPECT_EQ(printed[1], std::string(1023, 'x'));
  EXPECT_EQ(printed[2], "");
  EXPECT_EQ(printed[3], "last");
}

struct SelectionCase {
  Caret start;
  Caret end;
  std::vector<std::string> expected;
};

class PrintedSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(PrintedSelectionTest, BlanksBeforeStartAndCutsAfterEnd) {
  const MemoryLines lines({"TITLE      Cross section", "AUTHOR     (A.Smith)", "ENDBIB"});
  EXPECT_EQ(PrintedSelection(lines, GetParam().start, GetParam().end), GetParam().expected);
}

// On the first line, the columns before the start become blanks so the text keeps its column. The
// end column is exclusive: {1,12} to {1,17} gives "Cross" in columns 12 to 16, and an end at {3,1}
// gives an empty last line. An end column past the line keeps the rest of the line.
INSTANTIATE_TEST_SUITE_P(
    Selection, PrintedSelectionTest,
    ::testing::Values(
        SelectionCase{{1, 12}, {1, 17}, {std::string(11, ' ') + "Cross"}},
        SelectionCase{{1, 18}, {2, 7}, {std::string(17, ' ') + "section", "AUTHOR"}},
        SelectionCase{{1, 1}, {3, 7}, {"TITLE      Cross section", "AUTHOR     (A.Smith)", "ENDBIB"}},
        SelectionCase{{2, 3}, {3, 1}, {"  THOR     (A.Smith)", ""}},
        SelectionCase{{2, 12}, {2, 99}, {std::string(11, ' ') + "(A.Smith)"}}));

TEST(PrintedSelection, LongLinesCutAt1023) {
  const MemoryLines lines({std::string(1500, 'y')});
  const std::vector<std::string> printed = PrintedSelection(lines, {1, 2}, {1, 1400});
  ASSERT_EQ(printed.size(), 1U);
  // The blank standing for column 1 counts toward the 1023 limit, so only 1022 y's remain.
  EXPECT_EQ(printed[0], " " + std::string(1022, 'y'));
}

}  // namespace
}  // namespace quillet
