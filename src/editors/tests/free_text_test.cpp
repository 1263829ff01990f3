// The free-text frame's rules: code lines and groups, the three ways of finding the caret's line,
// appending to the last line, Compress with the author-list rules, case conversion and the
// transliteration of Cyrillic names.
#include "editors/free_text.h"

#include <gtest/gtest.h>

#include <deque>

namespace quillet {
namespace {

// Each confirmation raised by the duplicate check must carry exactly this text, and the suites
// compare it byte for byte.
constexpr const char* kAlreadyEntered = "This code is already entered. Continue to add?";

// ---------------------------------------------------------------------------------------------
// CodeAlreadyEntered, AddCodeLine

struct DuplicateCase {
  const char* name;
  TextLines lines;
  std::string code;
  // Answers handed to the scripted prompter in order, one per confirmation. A case may queue more
  // than it uses, as the empty-code case does.
  std::deque<DialogResult> answers;
  // True when the check reports the code as already entered. The cases show this happens as soon
  // as one question is answered No.
  bool expected;
  // How many confirmations the prompter must have recorded: one per line holding the code, until a
  // No stops the scan.
  std::size_t questions;
};

class CodeAlreadyEnteredTest : public ::testing::TestWithParam<DuplicateCase> {};

// Every recorded message is checked to be a Confirm with the shared text, so a different dialog
// kind or wording fails even when the count matches.
TEST_P(CodeAlreadyEnteredTest, AsksOncePerLineHoldingTheCode) {
  const DuplicateCase& c = GetParam();
  ScriptedPrompter prompter(c.answers);
  EXPECT_EQ(CodeAlreadyEntered(c.lines, c.code, prompter), c.expected);
  ASSERT_EQ(prompter.Messages().size(), c.questions);
  for (const auto& m : prompter.Messages()) {
    EXPECT_EQ(m.kind, ScriptedPrompter::Kind::Confirm);
    EXPECT_EQ(m.text, kAlreadyEntered);
  }
}

// The cases pin the matching rule: "ION" is found inside "(IONCH)" as a plain substring, and
// lowercase "(ionch)" is no match. Yes moves on to the next holding line and No ends the scan, so
// {"(ION)","(IONCH)"} with Yes, Yes gives false after two questions, while No alone gives true
// after one. An empty code raises no question even with an answer queued.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeAlreadyEnteredTest,
    ::testing::Values(
        DuplicateCase{"absent", {"(NAICR)", "text"}, "ION", {}, false, 0},
        DuplicateCase{"substring_answered_no", {"(IONCH)"}, "ION", {DialogResult::No}, true, 1},
        DuplicateCase{"yes_then_no", {"(ION)", "x", "(IONCH)"}, "ION", {DialogResult::Yes, DialogResult::No}, true, 2},
        DuplicateCase{"yes_to_every_line", {"(ION)", "(IONCH)"}, "ION", {DialogResult::Yes, DialogResult::Yes}, false,
                      2},
        DuplicateCase{"case_sensitive", {"(ionch)"}, "ION", {}, false, 0},
        DuplicateCase{"first_no_ends_the_check", {"(ION)", "(IONCH)"}, "ION", {DialogResult::No}, true, 1},
        DuplicateCase{"empty_code_asks_nothing", {"(ION)", "x"}, "", {DialogResult::No}, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddCodeLineCase {
  const char* name;
  TextLines lines;
  std::deque<DialogResult> answers;
  // Mirrors the return of AddCodeLine, which is false only when the duplicate question was
  // answered No.
  bool added;
  TextLines expected;
};

class AddCodeLineTest : public ::testing::TestWithParam<AddCodeLineCase> {};

TEST_P(AddCodeLineTest, AppendsTheCodeInParenthesesUnlessRefused) {
  const AddCodeLineCase& c = GetParam();
  ScriptedPrompter prompter(c.answers);
  // The lines are copied out of the case so AddCodeLine can change them in place before they are
  // compared with the expected list.
  TextLines lines = c.lines;
  EXPECT_EQ(AddCodeLine(lines, "ION", prompter), c.added);
  EXPECT_EQ(lines, c.expected);
}

// The new code is appended as its own line "(ION)" after any existing text. A Yes to the duplicate
// question appends it anyway, and a No leaves the lines untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddCodeLineTest,
    ::testing::Values(AddCodeLineCase{"empty", {}, {}, true, {"(ION)"}},
                      AddCodeLineCase{"after_text", {"Some text"}, {}, true, {"Some text", "(ION)"}},
                      AddCodeLineCase{"duplicate_no", {"(IONCH)"}, {DialogResult::No}, false, {"(IONCH)"}},
                      AddCodeLineCase{"duplicate_yes", {"(IONCH)"}, {DialogResult::Yes}, true, {"(IONCH)", "(ION)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// AddCodeToGroup: the caret's line is the last one whose length was taken from a positive offset.

struct GroupCase {
  const char* name;
  TextLines lines;
  // Character offset into the text, with each line break counting two characters. In
  // {"(A)","(C)"}, offsets 3 and 4 are the break and 5 is the start of "(C)".
  int caret;
  TextLines expected;
};

class AddCodeToGroupTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(AddCodeToGroupTest, PutsTheCodeIntoTheCaretsGroup) {
  const GroupCase& c = GetParam();
  // A prompter with no answers queued, since the group cases hold no duplicate. The final check
  // asserts that no question was raised.
  ScriptedPrompter prompter;
  FrameText text{c.lines, c.caret};
  EXPECT_TRUE(AddCodeToGroup(text, "B", prompter));
  EXPECT_EQ(text.lines, c.expected);
  EXPECT_TRUE(prompter.Messages().empty());
}

// Traced on {"(A)","(C)"}: offset 5 subtracts the first line and its break down to zero, which is
// not positive, so the line stays "(A)". Offset 6 leaves one, so "(C)" is chosen, and 100 runs
// past every line and takes the last. When the chosen line has no parenthesis, or the offset is 0,
// the first line that has one is used. With none at all, the code becomes a new line "(B)".
INSTANTIATE_TEST_SUITE_P(
    Cases, AddCodeToGroupTest,
    ::testing::Values(
        GroupCase{"group_A_caret_at_end", {"(A)"}, 3, {"(A,B)"}},
        GroupCase{"empty_text", {}, 0, {"(B)"}},
        GroupCase{"no_line_holds_a_parenthesis", {"abc", "def"}, 2, {"abc", "def", "(B)"}},
        GroupCase{"caret_at_start_of_a_line_belongs_to_the_line_before", {"(A)", "(C)"}, 5, {"(A,B)", "(C)"}},
        GroupCase{"caret_inside_the_second_line", {"(A)", "(C)"}, 6, {"(A)", "(C,B)"}},
        GroupCase{"caret_line_without_parenthesis_takes_the_first_that_has_one",
                  {"(A)", "text", "(C)"},
                  7,
                  {"(A,B)", "text", "(C)"}},
        GroupCase{"offset_zero_takes_the_first_line_with_a_parenthesis", {"text", "(C)"}, 0, {"text", "(C,B)"}},
        GroupCase{"caret_past_the_end_takes_the_last_line", {"(A)", "(C)"}, 100, {"(A)", "(C,B)"}},
        GroupCase{"before_the_first_closing_parenthesis", {"(A)(X)"}, 2, {"(A,B)(X)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The duplicate check runs before the group is touched: "B" already in "(A,B)" raises one
// confirmation, and No leaves the text as it was and returns false.
TEST(AddCodeToGroupTest, DuplicateRefusedAddsNothing) {
  ScriptedPrompter prompter({DialogResult::No});
  FrameText text{{"(A,B)"}, 5};
  EXPECT_FALSE(AddCodeToGroup(text, "B", prompter));
  EXPECT_EQ(text.lines, TextLines{"(A,B)"});
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages().front().text, kAlreadyEntered);
}

// ---------------------------------------------------------------------------------------------
// InsertAtCursor: exactly after a line break the text becomes a new last line.

struct InsertCase {
  const char* name;
  TextLines lines;
  int caret;
  std::string inserted;
  TextLines expected;
  // Expected caret after the insertion. In every case it is the starting caret plus the length of
  // the inserted text.
  int caretAfter;
};

class InsertAtCursorTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertAtCursorTest, InsertsAtTheCaretAndMovesPastTheText) {
  const InsertCase& c = GetParam();
  FrameText text{c.lines, c.caret};
  InsertAtCursor(text, c.inserted);
  EXPECT_EQ(text.lines, c.expected);
  EXPECT_EQ(text.caret, c.caretAfter);
}

// With two-character breaks, offset 5 in {"abc","def","ghi"} sits right after the first break, and
// that position sends the text to a new last line rather than to the start of "def". Offset 4,
// between CR and LF, still counts as the end of "abc". An offset past the end also adds a last
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, InsertAtCursorTest,
    ::testing::Values(
        InsertCase{"inside_the_line", {"abc"}, 1, "X", {"aXbc"}, 2},
        InsertCase{"end_of_the_line", {"abc"}, 3, "X", {"abcX"}, 4},
        InsertCase{"start_of_the_text", {"abc"}, 0, "XY", {"XYabc"}, 2},
        InsertCase{"right_after_a_line_break_adds_a_last_line", {"abc", "def", "ghi"}, 5, "X",
                   {"abc", "def", "ghi", "X"}, 6},
        InsertCase{"inside_the_second_line", {"abc", "def"}, 6, "X", {"abc", "dXef"}, 7},
        InsertCase{"end_of_the_second_line", {"abc", "def"}, 8, "X", {"abc", "defX"}, 9},
        InsertCase{"empty_text", {}, 0, "X", {"X"}, 1},
        InsertCase{"caret_between_cr_and_lf_stays_in_the_line", {"abc", "def"}, 4, "X", {"abcX", "def"}, 5},
        InsertCase{"caret_past_the_end", {"abc"}, 40, "X", {"abc", "X"}, 41}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// SpliceAtCaret (Paste, Substitute): a caret at the start of a line splices at the end of the line
// before it; the caret does not move.

struct SpliceCase {
  const char* name;
  TextLines lines;
  int caret;
  std::string inserted;
  TextLines expected;
};

class SpliceAtCaretTest : public ::testing::TestWithParam<SpliceCase> {};

TEST_P(SpliceAtCaretTest, SplicesIntoTheCaretsLine) {
  const SpliceCase& c = GetParam();
  FrameText text{c.lines, c.caret};
  SpliceAtCaret(text, c.inserted);
  EXPECT_EQ(text.lines, c.expected);
  // Unlike InsertAtCursor, splicing leaves the caret where it was.
  EXPECT_EQ(text.caret, c.caret);
}

// Offset 5 in {"abc","def"} is the start of "def", so the text joins the end of "abc", and offset
// 100 goes to the end of "def". Line breaks in the spliced text split the line: "x\r\ny" at offset
// 1 of "abc" gives "ax" and "ybc". The last case splices tag 5's word plus a blank at offset 6 of
// "angle 5 deg".
INSTANTIATE_TEST_SUITE_P(
    Cases, SpliceAtCaretTest,
    ::testing::Values(
        SpliceCase{"start_of_a_line_goes_to_the_end_of_the_line_before", {"abc", "def"}, 5, "X", {"abcX", "def"}},
        SpliceCase{"inside_the_second_line", {"abc", "def"}, 6, "X", {"abc", "dXef"}},
        SpliceCase{"start_of_the_text", {"abc"}, 0, "X", {"Xabc"}},
        SpliceCase{"inside_the_first_line", {"abc"}, 1, "X", {"aXbc"}},
        SpliceCase{"empty_text", {}, 0, "X", {"X"}},
        SpliceCase{"caret_past_the_end_goes_to_the_end_of_the_last_line", {"abc", "def"}, 100, "X", {"abc", "defX"}},
        SpliceCase{"pasted_line_breaks_make_lines", {"abc"}, 1, "x\r\ny", {"ax", "ybc"}},
        SpliceCase{"substitute_word", {"angle 5 deg"}, 6, std::string(SubstituteWords[5]) + " ",
                   {"angle theta 5 deg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SubstituteWordsTest, TagsGiveTheExforWords) {
  const std::pair<int, const char*> expected[] = {{0, "degree"}, {1, "alpha"},  {2, "beta"},  {3, "gamma"},
                                                  {4, "micro"},  {5, "theta"},  {6, "omega"}, {7, "nu-bar"},
                                                  {8, "h-bar"},  {9, "<="},     {10, ">="},   {11, "~"}};
  // The tag is the index into SubstituteWords, so reordering the table changes which word each tag
  // inserts.
  for (const auto& [tag, word] : expected) EXPECT_EQ(SubstituteWords[static_cast<std::size_t>(tag)], word) << tag;
}

// ---------------------------------------------------------------------------------------------
// AppendToLastLine

struct AppendCase {
  const char* name;
  TextLines lines;
  std::string appended;
  // Whether a comma separates the appended text from the line. The cases show none is added after
  // a line already ending in a comma or before text that starts with one.
  bool addComma;
  // When true, the text goes inside the closing parenthesis, so "(X,Y)" plus "Z" gives "(X,Y,Z)".
  // When false, it follows the parenthesis after " ,", giving "(A) ,X".
  bool keepClosingParen;
  TextLines expected;
};

class AppendToLastLineTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendToLastLineTest, ContinuesTheLastLine) {
  const AppendCase& c = GetParam();
  TextLines lines = c.lines;
  AppendToLastLine(lines, c.appended, c.addComma, c.keepClosingParen);
  EXPECT_EQ(lines, c.expected);
}

// Only the last line changes, and the appended text is trimmed. Blank text changes nothing, and
// blanks before the closing parenthesis are dropped, so "(A  )" plus " B " gives "(A,B)". With no
// lines at all, the trimmed text starts a line of its own without the leading comma.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendToLastLineTest,
    ::testing::Values(
        AppendCase{"collaboration", {"(A.B.Smith)"}, "nTOF Collaboration", true, true,
                   {"(A.B.Smith,nTOF Collaboration)"}},
        AppendCase{"code_group", {"(X,Y)"}, "Z", true, true, {"(X,Y,Z)"}},
        AppendCase{"free_text_keeps_the_parenthesis", {"(A)"}, "X", true, false, {"(A) ,X"}},
        AppendCase{"empty_text_drops_the_leading_comma", {}, " ,X ", true, true, {"X"}},
        AppendCase{"only_the_last_line_changes", {"first", "(A)"}, "B", true, true, {"first", "(A,B)"}},
        AppendCase{"no_comma_after_a_comma", {"(X,"}, "Z", true, true, {"(X,Z"}},
        AppendCase{"text_with_its_own_comma", {"(A)"}, ",B", true, true, {"(A,B)"}},
        AppendCase{"without_comma", {"(A)"}, "B", false, true, {"(AB)"}},
        AppendCase{"trimmed_before_the_parenthesis_goes_back", {"(A  )"}, " B ", true, true, {"(A,B)"}},
        AppendCase{"blank_text_is_ignored", {"(A)"}, "   ", true, true, {"(A)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each call appends one or more lines, and a "\n" inside the text starts a new line, so "x\ny"
// adds "x" and "y".
TEST(AddLineTest, AppendsLinesAndSplitsLineBreaks) {
  TextLines lines{"a"};
  AddLine(lines, "(1.) Data taken from a figure");
  AddLine(lines, "x\ny");
  EXPECT_EQ(lines, (TextLines{"a", "(1.) Data taken from a figure", "x", "y"}));
}

// ---------------------------------------------------------------------------------------------
// Compress

struct CompressCase {
  const char* name;
  std::string line;
  // Position of the line in the text. Together with lastIndex it tells the first line, which opens
  // the author parenthesis, from the last, which closes it and gets no trailing blank.
  int index;
  int lastIndex;
  // Selects the author rules: initials and names set to proper case, the list wrapped in
  // parentheses, and "and" turned into a comma.
  bool author;
  // In author mode, whether a blank follows each comma between names.
  bool space;
  std::string expected;
};

class CompressLineTest : public ::testing::TestWithParam<CompressCase> {};

TEST_P(CompressLineTest, FollowsTheCompressSteps) {
  const CompressCase& c = GetParam();
  EXPECT_EQ(CompressLine(c.line, c.index, c.lastIndex, c.author, c.space), c.expected);
}

// Plain lines lose leading blanks, and runs of blanks shrink to one. Tabs and control characters
// become blanks, apostrophes become back quotes, and a blank is added unless the line is the last.
// In author mode, parentheses and semicolons become blanks, digits and the section sign are
// removed, doubled dots and commas collapse, and an upper-case name is set to proper case. The
// first and last lines take "(" and ")", and an only line that is empty still becomes "()".
INSTANTIATE_TEST_SUITE_P(
    Cases, CompressLineTest,
    ::testing::Values(
        CompressCase{"blanks_squeezed_and_one_added", "  a   b ", 0, 1, false, false, "a b "},
        CompressCase{"last_line_gets_no_blank", "c", 1, 1, false, false, "c"},
        CompressCase{"control_characters_and_tabs", "\ta\x01\x02" "b\t", 0, 0, false, false, "a b"},
        CompressCase{"apostrophe_kept_as_back_quote", "O'Neil", 0, 0, false, false, "O`Neil"},
        CompressCase{"author_parentheses_and_digits", "A.Smith (Dubna) 1999", 0, 0, true, false, "(A.Smith  Dubna)"},
        CompressCase{"author_list_without_space", "a.b.smith, c.d.jones and e.f.brown", 0, 0, true, false,
                     "(A.B.Smith,C.D.Jones,E.F.Brown)"},
        CompressCase{"author_list_with_space", "a.b.smith, c.d.jones and e.f.brown", 0, 0, true, true,
                     "(A.B.Smith, C.D.Jones, E.F.Brown)"},
        CompressCase{"author_upper_case_name", "A.B.SMITH", 0, 0, true, false, "(A.B.Smith)"},
        CompressCase{"author_semicolon_becomes_a_blank", "a.smith; b.jones and c.brown", 0, 0, true, false,
                     "(A.Smith  B.Jones,C.Brown)"},
        CompressCase{"author_comma_and", "A.Smith,AND B.Jones", 0, 0, true, false, "(A.Smith,B.Jones)"},
        CompressCase{"author_blanks_around_initials", "A. B. Smith , C .Jones", 0, 0, true, false,
                     "(A.B.Smith,C.Jones)"},
        CompressCase{"author_doubled_separators", "A..Smith,,B.Jones", 0, 0, true, false, "(A.Smith,B.Jones)"},
        CompressCase{"author_section_sign_and_digits", "A.Smith\xA7" "2", 0, 0, true, false, "(A.Smith)"},
        CompressCase{"author_first_of_two_lines", "a.smith, b.jones,", 0, 1, true, false, "(A.Smith,B.Jones,"},
        CompressCase{"author_last_line_loses_its_comma", "c.brown,", 1, 1, true, false, "C.Brown)"},
        CompressCase{"author_middle_line_keeps_a_trailing_blank", "c.brown ", 1, 2, true, false, "C.Brown "},
        CompressCase{"author_empty_only_line", "", 0, 0, true, false, "()"},
        CompressCase{"author_empty_first_line", "", 0, 1, true, false, "("},
        CompressCase{"author_collaboration", "a.smith, ntof collaboration", 0, 0, true, false,
                     "(A.Smith,nTOF Collaboration)"},
        CompressCase{"author_comma_at_end_gets_a_blank", "a.smith,", 0, 1, true, true, "(A.Smith, "},
        CompressCase{"author_cyrillic_proper_case", "\xE8.\xE8\xE2\xE0\xED\xEE\xE2", 0, 0, true, false,
                     "(\xC8.\xC8\xE2\xE0\xED\xEE\xE2)"}),
    [](const auto& info) { return std::string(info.param.name); });

// "  a.smith  and" ends in "and", which stays as the word "And" rather than becoming a comma. Only
// the first line gets "(" and only the last gets ")".
TEST(CompressTextTest, EachLineKnowsWhetherItIsFirstOrLast) {
  TextLines lines{"  a.smith  and", "b.jones ,", " c.brown "};
  // CompressText works in place and gives each line its index and the last index, so the first and
  // last lines are treated differently from the middle one.
  CompressText(lines, true, false);
  EXPECT_EQ(lines, (TextLines{"(A.Smith And", "B.Jones,", "C.Brown)"}));
  TextLines free{"  a   b ", "c"};
  CompressText(free, false, false);
  EXPECT_EQ(free, (TextLines{"a b ", "c"}));
}

// Compress turns "and" into ", ", the record writer into ",": the later steps make them the same
// except where a doubled blank follows.
struct AndCase {
  // The last argument of CleanTextLine is what "and" becomes: ", " for Compress and "," for the
  // record writer.
  const char* name;
  std::string line;
  bool space;
  std::string compress;
  std::string writer;
};

class AndReplacementTest : public ::testing::TestWithParam<AndCase> {};

TEST_P(AndReplacementTest, CompressAndWriterAgreeButForDoubledBlanks) {
  const AndCase& c = GetParam();
  EXPECT_EQ(CleanTextLine(c.line, true, true, true, c.space, ", "), c.compress);
  EXPECT_EQ(CleanTextLine(c.line, true, true, true, c.space, ","), c.writer);
}

// With the space option on, the digit after "and" in "and 1b.jones" is dropped, and Compress ends
// up with two blanks before the name where the writer has one. With the option off, both give
// "(A.Smith,B.Jones)".
INSTANTIATE_TEST_SUITE_P(
    Cases, AndReplacementTest,
    ::testing::Values(AndCase{"plain_off", "a.smith and b.jones", false, "(A.Smith,B.Jones)", "(A.Smith,B.Jones)"},
                      AndCase{"plain_on", "a.smith and b.jones", true, "(A.Smith, B.Jones)", "(A.Smith, B.Jones)"},
                      AndCase{"digit_after_and_on", "a.smith and 1b.jones", true, "(A.Smith,  B.Jones)",
                              "(A.Smith, B.Jones)"},
                      AndCase{"digit_after_and_off", "a.smith and 1b.jones", false, "(A.Smith,B.Jones)",
                              "(A.Smith,B.Jones)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Case Format

struct CaseCase {
  const char* name;
  std::string text;
  CaseRule rule;
  std::string expected;
};

class ConvertCaseTest : public ::testing::TestWithParam<CaseCase> {};

TEST_P(ConvertCaseTest, ConvertsLatinAndCyrillicLetters) {
  const CaseCase& c = GetParam();
  EXPECT_EQ(ConvertCase(c.text, c.rule), c.expected);
}

// Sentence raises only the first character of the whole text and lowers the rest, even after a
// full stop, and raises nothing when the text starts with a blank. StartUpper raises the first
// letter after a dot, hyphen, blank, parenthesis or comma. The Cyrillic cases use single-byte
// letters, and characters that are not letters, digits included, are left unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConvertCaseTest,
    ::testing::Values(
        CaseCase{"sentence", "hELLO wORLD. aGAIN", CaseRule::Sentence, "Hello world. again"},
        CaseCase{"lower", "ABC Def 12", CaseRule::Lower, "abc def 12"},
        CaseCase{"upper", "abc Def 12", CaseRule::Upper, "ABC DEF 12"},
        CaseCase{"start_upper", "a.b.smith-jones (dubna),x y", CaseRule::StartUpper, "A.B.Smith-Jones (Dubna),X Y"},
        CaseCase{"sentence_starting_with_a_blank", " abc", CaseRule::Sentence, " abc"},
        CaseCase{"cyrillic_upper", "\xE8\xE2\xE0\xED \xB8\xEB\xEA\xE0", CaseRule::Upper,
                 "\xC8\xC2\xC0\xCD \xA8\xCB\xCA\xC0"},
        CaseCase{"cyrillic_lower", "\xC8\xC2\xC0\xCD \xA8", CaseRule::Lower, "\xE8\xE2\xE0\xED \xB8"},
        CaseCase{"cyrillic_start_upper", "\xE8\xE2\xE0\xED \xEF\xE5\xF2\xF0\xEE\xE2", CaseRule::StartUpper,
                 "\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2"},
        CaseCase{"cyrillic_sentence_with_yo", "\xA8\xCB\xCA\xC0 \xA8", CaseRule::Sentence,
                 "\xA8\xEB\xEA\xE0 \xB8"},
        CaseCase{"other_characters_unchanged", "\xA7 1+2=3", CaseRule::Upper, "\xA7 1+2=3"},
        CaseCase{"empty", "", CaseRule::Sentence, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Convert Cyrillic Name

struct TransliterationCase {
  const char* name;
  std::string text;
  // Expected Latin text. One Cyrillic letter may give several Latin letters, as the four in
  // "Shchukin" show.
  std::string expected;
};

class CyrillicToLatinTest : public ::testing::TestWithParam<TransliterationCase> {};

TEST_P(CyrillicToLatinTest, TransliteratesLetterByLetter) {
  EXPECT_EQ(CyrillicToLatin(GetParam().text), GetParam().expected);
}

// Small hard and soft signs both become an apostrophe, as "ob'em s'" shows, while the capital ones
// give a different byte. Latin letters, digits and punctuation pass through as they are.
INSTANTIATE_TEST_SUITE_P(
    Cases, CyrillicToLatinTest,
    ::testing::Values(
        // Иванов, Щукин, Жуков, Хабаров, Цой, Чехов, Шишкин, Юдин, Яковлев, Эйлер, Рыбин
        TransliterationCase{"ivanov", "\xC8\xE2\xE0\xED\xEE\xE2", "Ivanov"},
        TransliterationCase{"shchukin", "\xD9\xF3\xEA\xE8\xED", "Shchukin"},
        TransliterationCase{"zhukov", "\xC6\xF3\xEA\xEE\xE2", "Zhukov"},
        TransliterationCase{"khabarov", "\xD5\xE0\xE1\xE0\xF0\xEE\xE2", "Khabarov"},
        TransliterationCase{"tsoy", "\xD6\xEE\xE9", "Tsoy"},
        TransliterationCase{"chekhov", "\xD7\xE5\xF5\xEE\xE2", "Chekhov"},
        TransliterationCase{"shishkin", "\xD8\xE8\xF8\xEA\xE8\xED", "Shishkin"},
        TransliterationCase{"yudin", "\xDE\xE4\xE8\xED", "Yudin"},
        TransliterationCase{"yakovlev", "\xDF\xEA\xEE\xE2\xEB\xE5\xE2", "Yakovlev"},
        TransliterationCase{"eyler", "\xDD\xE9\xEB\xE5\xF0", "Eyler"},
        TransliterationCase{"rybin", "\xD0\xFB\xE1\xE8\xED", "Rybin"},
        TransliterationCase{"small_hard_and_soft_signs", "\xEE\xE1\xFA\xE5\xEC \xF1\xFC", "ob'em s'"},
        TransliterationCase{"capital_hard_and_soft_signs", "\xDA\xDC", "\x91\x91"},
        TransliterationCase{"every_other_capital", "\xC1\xC2\xC3\xC4\xC5\xC7\xCA\xCB\xCC\xCD\xCF\xD1\xD2\xD3\xD4\xDB",
                            "BVGDEZKLMNPSTUFY"},
        TransliterationCase{"latin_digits_punctuation_and_yo_unchanged", "A.B. Smith-2 (x) \xA8\xB8",
                            "A.B. Smith-2 (x) \xA8\xB8"},
        TransliterationCase{"mixed", "A.\xC1.Petrov", "A.B.Petrov"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
