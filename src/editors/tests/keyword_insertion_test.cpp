// Keyword text into the file: the default insertion options, where InsertKeyword puts the records
// and what it asks, how lines become records, and what the current edit finds at the caret.
#include "editors/keyword_insertion.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/memory_lines.h"
#include "core/records.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// The page most cases work on. Line numbers in the comments.

KeywordCodes Codes() {
  return KeywordCodes({"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "REACTION", "COMMENT", "FACILITY", "COVARIANCE",
                       "METHOD", "DETECTOR", "MONITOR", "HISTORY"});
}

Lines Page(bool withSecondEndBib = true) {
  Lines page = {
      "ENTRY            12345   20260101",  // 1
      "SUBENT        12345001   20260101",  // 2
      "BIB",                                // 3
      "TITLE      Old title",               // 4
      "AUTHOR     (A.Smith)",               // 5
      "INSTITUTE  (1USAORL)",               // 6
      "ENDBIB",                             // 7
      "NOCOMMON",                           // 8
      "NODATA",                             // 9
      "ENDSUBENT",                          // 10
      "SUBENT        12345002   20260101",  // 11
      "BIB",                                // 12
      "REACTION   (1-H-1(N,EL),,SIG)",      // 13
      "COMMENT    First comment",           // 14
      "           second line",             // 15
      "FACILITY",                           // 16
      "COVARIANCE Some covariance text",    // 17
      "ENDBIB",                             // 18
      "COMMON               1          3",  // 19
      "EN",                                 // 20
      "MEV",                                // 21
      "       14.1",                        // 22
      "ENDCOMMON",                          // 23
      "DATA                 2          1",  // 24
      "EN         DATA",                    // 25
      "MEV        B",                       // 26
      "        1.0        2.0",             // 27
      "ENDDATA",                            // 28
      "ENDSUBENT",                          // 29
      "ENDENTRY",                           // 30
  };
  if (!withSecondEndBib) page.erase(page.begin() + 17);
  return page;
}

// Delete `deleted` lines at line `at`, then insert `inserted` there.
struct Splice {
  // 1-based line number where deletion starts and where the inserted lines go.
  int at = 0;
  // Number of lines removed before inserting; with 0 the splice is a pure insertion before line
  // `at`.
  int deleted = 0;
  Lines inserted;
};

Lines Applied(Lines page, const Splice& s) {
  const auto at = page.begin() + (s.at - 1);
  page.erase(at, at + s.deleted);
  page.insert(page.begin() + (s.at - 1), s.inserted.begin(), s.inserted.end());
  return page;
}

// ---------------------------------------------------------------------------------------------
// DefaultInputOptions

struct OptionsCase {
  // Case label; the instantiation's name generator turns it into the test name, so it has to be
  // unique and made of letters, digits and underscores.
  const char* name;
  OptionRule rule;
  CursorContext context;
  // Sequence number of the caret's subentry: 1 for the first, 2 or 3 for later ones, and 0 in the
  // cases where the caret is outside every subentry.
  int seqNo;
  int option;
  // Expected enabled state of each of the four insertion buttons.
  bool cursorPosition, subentry001, currentSubentry, endOfFile;
};

// CursorContext is filled from eight positional flags. InBib and OnBibLine differ only in the
// fourth. InData clears the third and sets the eighth, and InCommon clears the third and sets the
// sixth. Outside value-initialises every flag.
CursorContext InBib() { return {true, false, true, false, false, false, false, false}; }
CursorContext InData() { return {true, false, false, false, false, false, false, true}; }
CursorContext InCommon() { return {true, false, false, false, false, true, false, false}; }
CursorContext OnBibLine() { return {true, false, true, true, false, false, false, false}; }
CursorContext Outside() { return {}; }

class DefaultInputOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(DefaultInputOptionsTest, ChoosesAnEnabledOption) {
  const OptionsCase& c = GetParam();
  // The table's rule, caret context and subentry number are the only inputs; the result carries
  // both the chosen option and the four enabled flags.
  const InputOptions o = DefaultInputOptions(c.rule, c.context, c.seqNo);
  EXPECT_EQ(o.option, c.option);
  EXPECT_EQ(o.cursorPosition, c.cursorPosition);
  EXPECT_EQ(o.subentry001, c.subentry001);
  EXPECT_EQ(o.currentSubentry, c.currentSubentry);
  EXPECT_EQ(o.endOfFile, c.endOfFile);
  const bool enabled[] = {o.cursorPosition, o.endOfFile, o.currentSubentry, o.subentry001};
  // Asserted rather than expected: an out-of-range option stops the test before it indexes past
  // the four-element array.
  ASSERT_GE(o.option, 0);
  ASSERT_LE(o.option, 3);
  EXPECT_TRUE(enabled[o.option]) << "the default option must be an enabled button";
}

// With FirstSubentryOnly and seqNo 2, cursor position and current subentry are disabled, so the
// default falls to 3 (subentry 001). NotInFirstSubentry or Reaction in subentry 1 leave only end
// of file, giving 1. Author in subentry 1 keeps the cursor position inside data but not inside
// common. In data or on the BIB line the general rule disables the cursor button and picks 2. End
// of file is enabled in every case listed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultInputOptionsTest,
    ::testing::Values(
        OptionsCase{"general_in_bib", OptionRule::General, InBib(), 2, 0, true, true, true, true},
        OptionsCase{"general_in_data", OptionRule::General, InData(), 2, 2, false, true, true, true},
        OptionsCase{"general_on_bib_line", OptionRule::General, OnBibLine(), 2, 2, false, true, true, true},
        OptionsCase{"general_outside", OptionRule::General, Outside(), 0, 3, false, true, false, true},
        OptionsCase{"first_only_in_first", OptionRule::FirstSubentryOnly, InBib(), 1, 0, true, true, true, true},
        OptionsCase{"first_only_in_first_data", OptionRule::FirstSubentryOnly, InData(), 1, 2, false, true, true,
                    true},
        OptionsCase{"first_only_in_second", OptionRule::FirstSubentryOnly, InBib(), 2, 3, false, true, false, true},
        OptionsCase{"author_in_first_data", OptionRule::Author, InData(), 1, 0, true, true, true, true},
        OptionsCase{"author_in_first_common", OptionRule::Author, InCommon(), 1, 2, false, true, true, true},
        OptionsCase{"author_in_second", OptionRule::Author, InBib(), 2, 3, false, true, false, true},
        OptionsCase{"not_first_in_second", OptionRule::NotInFirstSubentry, InBib(), 2, 0, true, false, true, true},
        OptionsCase{"not_first_in_second_data", OptionRule::NotInFirstSubentry, InData(), 2, 2, false, false, true,
                    true},
        OptionsCase{"not_first_in_first_goes_to_end_of_file", OptionRule::NotInFirstSubentry, InBib(), 1, 1, false,
                    false, false, true},
        OptionsCase{"not_first_outside_goes_to_end_of_file", OptionRule::NotInFirstSubentry, Outside(), 0, 1, false,
                    false, false, true},
        OptionsCase{"reaction_in_second", OptionRule::Reaction, InBib(), 3, 0, true, false, true, true},
        OptionsCase{"reaction_in_first", OptionRule::Reaction, InBib(), 1, 1, false, false, false, true},
        OptionsCase{"common_inside", OptionRule::Common, InBib(), 2, 2, false, true, true, true},
        OptionsCase{"common_outside", OptionRule::Common, Outside(), 0, 3, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// AskReplaceOrAdd

struct AskCase {
  const char* name;
  std::string keyword;
  // When true, the cases expect 0 (replace) with no question and no mode dialog, even for TITLE.
  bool silent;
  // Answers handed out in order to the yes/no questions; the cases that should ask nothing leave
  // it empty.
  std::deque<DialogResult> answers;
  int inputMode;  // what the "Input Mode" dialog gives
  // Expected return, as the cases use it: 0 replace, 1 add, -1 cancel.
  int expected;
  // Texts of the messages the prompter received, in order.
  Lines questions;
  // Whether the Input Mode callback should have run; when it did, it must have been called with
  // the case's own keyword.
  bool modeShown;
};

class AskReplaceOrAddTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(AskReplaceOrAddTest, AsksTheWay) {
  const AskCase& c = GetParam();
  ScriptedPrompter prompter(c.answers);
  std::string shownFor;
  // Records the keyword it was opened for and returns the scripted mode. The test can then check
  // both whether the dialog opened and for which keyword.
  const auto choose = [&](const std::string& keyword) {
    shownFor = keyword;
    return c.inputMode;
  };
  // AskReplaceOrAdd gets the keyword, the silent flag, the prompter for yes/no questions and the
  // mode dialog, and returns the mode number.
  EXPECT_EQ(AskReplaceOrAdd(c.keyword, c.silent, prompter, choose), c.expected);
  Lines asked;
  for (const auto& m : prompter.Messages()) asked.push_back(m.text);
  EXPECT_EQ(asked, c.questions);
  // shownFor stays empty unless the callback ran, so a dialog opened for a silent or TITLE case
  // fails here.
  EXPECT_EQ(shownFor, c.modeShown ? c.keyword : "");
}

// Silent input returns 0 without any message. TITLE asks one yes/no replace question instead of
// opening the mode dialog: Yes gives 0 and No gives -1. Any other keyword goes to the mode dialog,
// and its 0, 1 or -1 comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, AskReplaceOrAddTest,
    ::testing::Values(
        AskCase{"silent", "COMMENT", true, {}, 1, 0, {}, false},
        AskCase{"silent_title", "TITLE", true, {}, 1, 0, {}, false},
        AskCase{"title_yes", "TITLE", false, {DialogResult::Yes}, 1, 0,
                {"ENTRY already contains TITLE. Replace information?"}, false},
        AskCase{"title_no", "TITLE", false, {DialogResult::No}, 1, -1,
                {"ENTRY already contains TITLE. Replace information?"}, false},
        AskCase{"input_mode_replace", "COMMENT", false, {}, 0, 0, {}, true},
        AskCase{"input_mode_add", "COMMENT", false, {}, 1, 1, {}, true},
        AskCase{"input_mode_cancel", "COMMENT", false, {}, -1, -1, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// CleanLine

struct CleanCase {
  const char* name;
  std::string line;
  // Position of the line among the keyword's lines; in author mode index 0 is the line that
  // receives the list's opening parenthesis.
  int index;
  // On the last line trailing blanks are dropped, and in author mode the closing parenthesis is
  // added.
  bool isLast;
  // Author mode: "and" becomes a comma, names are capitalised, and the list is wrapped in
  // parentheses.
  bool author;
  // Adds a blank after each comma of an author list; a middle line ending in a comma keeps one
  // trailing blank.
  bool space;
  std::string expected;
};

class CleanLineTest : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanLineTest, PreparesALineForWriting) {
  const CleanCase& c = GetParam();
  // The third argument is 1 in every case of this table.
  EXPECT_EQ(CleanLine(c.line, c.index, 1, c.isLast, c.author, c.space), c.expected);
}

// Tracing the first case: the leading blank goes, the apostrophe becomes a backquote, and the
// tab-and-blank run between words shrinks to one blank. The trailing blank stays because isLast is
// false, while "end  " on the last line loses both. With author set, "a.smith and b.jones" becomes
// "(A.Smith,B.Jones)", or "(A.Smith, B.Jones)" with space. The middle line "b.jones, " keeps its
// comma but sheds the blank.
INSTANTIATE_TEST_SUITE_P(
    Cases, CleanLineTest,
    ::testing::Values(
        CleanCase{"apostrophe_and_blanks", " O'Neil\t  said ", 0, false, false, false, "O`Neil said "},
        CleanCase{"last_line_no_blank", "end  ", 1, true, false, false, "end"},
        CleanCase{"author_and_becomes_a_comma", "a.smith and b.jones", 0, true, true, false, "(A.Smith,B.Jones)"},
        CleanCase{"author_spaced", "a.smith and b.jones", 0, true, true, true, "(A.Smith, B.Jones)"},
        CleanCase{"author_not_first_not_last", "b.jones, ", 1, false, true, false, "B.Jones,"},
        CleanCase{"author_not_first_not_last_spaced", "b.jones,", 1, false, true, true, "B.Jones, "},
        CleanCase{"author_double_blank_after_and", "a.smith and 1b.jones", 0, true, true, true,
                  "(A.Smith, B.Jones)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// FormatKeywordRecords: exact records.

struct FormatCase {
  const char* name;
  std::string keyword;
  Lines lines;
  // Pointer mode, which the current edit sets from the keyword's records. In it, a line that is
  // not pointered follows on from column 12 rather than being read as a new pointer.
  bool pointer;
  bool author;
  // Only TITLE reacts: its text becomes "No Title" whatever lines are given, and other keywords
  // keep their lines.
  bool noTitle;
  // A blank after each comma of an author list, as with CleanLine.
  bool space;
  Lines expected;
};

class FormatKeywordRecordsTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatKeywordRecordsTest, WritesTheRecords) {
  const FormatCase& c = GetParam();
  const Lines records = FormatKeywordRecords(c.keyword, c.lines, c.pointer, c.author, c.noTitle, c.space);
  EXPECT_EQ(records, c.expected);
  // Besides the exact comparison, every record of every case must end by column 66.
  for (const auto& record : records) EXPECT_LE(record.size(), 66u) << record;
}

// Prefix of a continuation record. Columns 1–10 hold the keyword and column 11 a pointer, so text
// starts in column 12. "COMMENT" is padded with four blanks, and "REACTION  1(" puts pointer 1 in
// column 11.
const std::string kBlank11(11, ' ');

// Free text breaks only at blanks. "...eeeeeeeee ffff" reaches column 65 and "ggggggg" moves on,
// while a line reaching exactly column 66 stays whole. A code, a DOI line or a pointered line
// starts its own record, and a code breaks after a comma or an outermost separator. A run with
// neither blank nor comma is cut after column 64 (11 + 53 characters). Input that is empty or only
// blanks yields no records.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatKeywordRecordsTest,
    ::testing::Values(
        FormatCase{"one_line", "COMMENT", {"Data read from a graph."}, false, false, false, false,
                   {"COMMENT    Data read from a graph."}},
        // A blank may only begin a field of a code: none before the comma a continuation begins with.
        FormatCase{"continuation_begins_with_a_comma", "DECAY-DATA",
                   {"(54-XE-123,2.1HR,DG,148.9,0.493", "                 ,DG,178.1,0.151)"}, false, false, false,
                   false, {"DECAY-DATA (54-XE-123,2.1HR,DG,148.9,0.493,DG,178.1,0.151)"}},
        FormatCase{"continuation_after_a_comma", "DECAY-DATA",
                   {"(54-XE-123,2.1HR,DG,148.9,0.493,", "                 DG,178.1,0.151)"}, false, false, false,
                   false, {"DECAY-DATA (54-XE-123,2.1HR,DG,148.9,0.493,DG,178.1,0.151)"}},
        FormatCase{"lines_are_joined", "COMMENT", {"Data read", "  from a graph."}, false, false, false, false,
                   {"COMMENT    Data read from a graph."}},
        FormatCase{"code_after_text_starts_a_record", "DETECTOR", {"Some text", "(NAICR) NaI detector"}, false,
                   false, false, false, {"DETECTOR   Some text", kBlank11 + "(NAICR) NaI detector"}},
        FormatCase{"codes_each_on_a_record", "INSTITUTE", {"(1USAORL)", "(2GERKFK)"}, false, false, false, false,
                   {"INSTITUTE  (1USAORL)", kBlank11 + "(2GERKFK)"}},
        FormatCase{"doi_starts_a_record", "REFERENCE", {"(J,PR/C,96,044608,2017)", "#doi:10.1103/x"}, false, false,
                   false, false, {"REFERENCE  (J,PR/C,96,044608,2017)", kBlank11 + "#doi:10.1103/x"}},
        FormatCase{"doi_in_upper_case", "REFERENCE", {"(J,PR,1,2,1990)", "#DOI:10.1/y"}, false, false, false, false,
                   {"REFERENCE  (J,PR,1,2,1990)", kBlank11 + "#DOI:10.1/y"}},
        FormatCase{"pointer_reaction", "REACTION", {"1(92-U-235(N,F),,SIG)", "2(92-U-238(N,F),,SIG)"}, false, false,
                   false, false, {"REACTION  1(92-U-235(N,F),,SIG)", "          2(92-U-238(N,F),,SIG)"}},
        FormatCase{"pointer_mode_code_without_pointer_in_column_12", "REACTION",
                   {"1((92-U-235(N,F),,SIG)/", "(92-U-238(N,F),,SIG))", "2(92-U-238(N,F),,SIG)"}, true, false, false,
                   false,
                   {"REACTION  1((92-U-235(N,F),,SIG)/", kBlank11 + "(92-U-238(N,F),,SIG))",
                    "          2(92-U-238(N,F),,SIG)"}},
        FormatCase{"pointer_mode_text_in_column_12", "DECAY-DATA", {"1(27-CO-60,5.27YR)", "Half-life from table"},
                   true, false, false, false, {"DECAY-DATA1(27-CO-60,5.27YR)", kBlank11 + "Half-life from table"}},
        FormatCase{"pointer_mode_lines_from_the_whole_keyword", "METHOD",
                   {"(BSPEC) The measurement", " 127mTe was measured", "M(ACTIV) 4 or 10 daily irradiations",
                    "G(ACTIV) Irradiated for 2 hrs"},
                   true, false, false, false,
                   {"METHOD     (BSPEC) The measurement", kBlank11 + "127mTe was measured",
                    "          M(ACTIV) 4 or 10 daily irradiations", "          G(ACTIV) Irradiated for 2 hrs"}},
        FormatCase{"pointer_mode_first_line_code", "MONITOR", {"(1-H-1(N,EL),,SIG)"}, true, false, false, false,
                   {"MONITOR    (1-H-1(N,EL),,SIG)"}},
        // A code goes on after a comma or a separator of its outermost level, never inside a code unit
        // ("92-U-" / "235", "(N," / "F)").
        FormatCase{"pointer_line_too_long_goes_on_in_column_12", "REACTION",
                   {"1((92-U-235(N,F)ELEM/MASS,CUM,FY,,FST)/(92-U-235(N,F)42-MO-99,CUM,FY,,FST))"}, true, false,
                   false, false,
                   {"REACTION  1((92-U-235(N,F)ELEM/MASS,CUM,FY,,FST)/",
                    kBlank11 + "(92-U-235(N,F)42-MO-99,CUM,FY,,FST))"}},
        FormatCase{"reaction_combination_goes_on_after_its_separator", "REACTION",
                   {"((94-PU-239(N,F)ELEM/MASS,CUM,FY,,FIS)/(94-PU-239(N,F)MASS,CHN,FY,,FIS))"}, false, false,
                   false, false,
                   {"REACTION   ((94-PU-239(N,F)ELEM/MASS,CUM,FY,,FIS)/",
                    kBlank11 + "(94-PU-239(N,F)MASS,CHN,FY,,FIS))"}},
        FormatCase{"pointer_followed_by_text", "SAMPLE", {"2 No information", " Measured at 20 C", "B .Disk", "Typed text"},
                   true, false, false, false,
                   {"SAMPLE    2 No information", kBlank11 + "Measured at 20 C", "          B .Disk",
                    kBlank11 + "Typed text"}},
        FormatCase{"one_letter_and_parenthesis_in_column_12_is_text", "COMMENT",
                   {" U(n,f) cross section"}, false, false, false, false, {"COMMENT    U(n,f) cross section"}},
        FormatCase{"author_lower_case_with_and_and_semicolon", "AUTHOR", {"a.b.smith; c.d.jones and e.f.brown"}, false,
                   true, false, false, {"AUTHOR     (A.B.Smith  C.D.Jones,E.F.Brown)"}},
        FormatCase{"author_two_lines", "AUTHOR", {"a.smith, b.jones,", "c.brown"}, false, true, false, true,
                   {"AUTHOR     (A.Smith, B.Jones, C.Brown)"}},
        FormatCase{"author_trailing_empty_line_left_out", "AUTHOR", {"a.smith", ""}, false, true, false, false,
                   {"AUTHOR     (A.Smith)"}},
        FormatCase{"author_leading_empty_line_left_out", "AUTHOR", {"", "a.smith"}, false, true, false, false,
                   {"AUTHOR     (A.Smith)"}},
        FormatCase{"author_wraps_at_commas", "AUTHOR",
                   {"A.Aaaaaaa,B.Bbbbbbb,C.Ccccccc,D.Ddddddd,E.Eeeeeee,F.Fffffff,G.Ggggggg"}, false, true, false, false,
                   {"AUTHOR     (A.Aaaaaaa,B.Bbbbbbb,C.Ccccccc,D.Ddddddd,E.Eeeeeee,", kBlank11 + "F.Fffffff,G.Ggggggg)"}},
        // The list is the parenthesised part: text after its ")" stays free text (with its own
        // parentheses); a list with pointers keeps them; a name is never split; spelling in mixed
        // case is the compiler's own.
        FormatCase{"author_text_after_the_list_stays", "AUTHOR",
                   {"V.Corcalciuc,G.A.Prokopets) V.Corcalciuc = V.Korkal'chuk ( in SNP,20,574)"}, false, true,
                   false, false,
                   {"AUTHOR     (V.Corcalciuc,G.A.Prokopets) V.Corcalciuc =",
                    kBlank11 + "V.Korkal'chuk ( in SNP,20,574)"}},
        FormatCase{"author_lists_with_pointers", "AUTHOR",
                   {"1(M.R.Beytin'sh,I.L.Kuvaga)", "2(N.D.Kramer,V.A.Bondarenko,M.P.Beytin'sh,I.L.Kuvaga,",
                    " P.T.Prokof'eV)"},
                   false, true, false, false,
                   {"AUTHOR    1(M.R.Beytin'sh,I.L.Kuvaga)",
                    "          2(N.D.Kramer,V.A.Bondarenko,M.P.Beytin'sh,I.L.Kuvaga,",
                    kBlank11 + "P.T.Prokof'eV)"}},
        FormatCase{"author_mixed_case_kept", "AUTHOR", {"J.O'Neil, R.W.McNally Jr., A.MacDonald, K.de la Cruz"},
                   false, true, false, true, {"AUTHOR     (J.O'Neil, R.W.McNally Jr., A.MacDonald, K.de la Cruz)"}},
        FormatCase{"author_capitals_into_proper_case", "AUTHOR", {"(J.O'NEIL,R.W.MCNALLY JR)"}, false, true, false,
                   false, {"AUTHOR     (J.O'neil,R.W.Mcnally Jr)"}},
        FormatCase{"author_names_never_split", "AUTHOR",
                   {"A.N.Gudkov,A.N.Davletshin,V.M.Zhivun,V.V.Kovalenko,A.B.Koldobskii,S.V.Krisvasheev"}, false,
                   true, false, false,
                   {"AUTHOR     (A.N.Gudkov,A.N.Davletshin,V.M.Zhivun,V.V.Kovalenko,",
                    kBlank11 + "A.B.Koldobskii,S.V.Krisvasheev)"}},
        FormatCase{"apostrophe_restored", "COMMENT", {"Measured by O'Neil's group"}, false, false, false, false,
                   {"COMMENT    Measured by O'Neil's group"}},
        FormatCase{"no_title", "TITLE", {"ignored"}, false, false, true, false, {"TITLE      No Title"}},
        FormatCase{"no_title_only_for_title", "COMMENT", {"kept"}, false, false, true, false, {"COMMENT    kept"}},
        FormatCase{"blank_keyword_continues", "", {"Added text"}, false, false, false, false,
                   {kBlank11 + "Added text"}},
        FormatCase{"blank_keyword_pointer", "", {"3(1-H-1(N,EL),,SIG)"}, false, false, false, false,
                   {"          3(1-H-1(N,EL),,SIG)"}},
        FormatCase{"leading_empty_lines_left_out", "COMMENT", {"", "  ", "Text"}, false, false, false, false,
                   {"COMMENT    Text"}},
        FormatCase{"one_character", "COMMENT", {"x"}, false, false, false, false, {"COMMENT    x"}},
        FormatCase{"one_character_parenthesis", "COMMENT", {"("}, false, false, false, false, {"COMMENT    ("}},
        FormatCase{"no_lines", "COMMENT", {}, false, false, false, false, {}},
        FormatCase{"only_blank_lines", "COMMENT", {"", " \t "}, false, false, false, false, {}},
        FormatCase{"author_only_an_empty_line", "AUTHOR", {""}, false, true, false, false, {}},
        FormatCase{"first_line_taken_for_a_pointer", "ADD-RES", {"B(E1) = 0.111"}, false, false, false, false,
                   {"ADD-RES   B(E1) = 0.111"}},
        FormatCase{"wrap_at_a_blank_in_column_66", "COMMENT",
                   {"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee ffff ggggggg"}, false, false, false, false,
                   {"COMMENT    aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee ffff", kBlank11 + "ggggggg"}},
        FormatCase{"a_66_column_line_is_not_wrapped", "COMMENT",
                   {"aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffff"}, false, false, false, false,
                   {"COMMENT    aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffff"}},
        FormatCase{"comma_within_column_65", "COMMENT",
                   {"aaaaaaaaa,bbbbbbbbb,ccccccccc,ddddddddd,eeeeeeeee,ffffffffff,ggg"}, false, false, false, false,
                   {"COMMENT    aaaaaaaaa,bbbbbbbbb,ccccccccc,ddddddddd,eeeeeeeee,", kBlank11 + "ffffffffff,ggg"}},
        // Free text breaks at blanks only: a word is never split ("Ir-" / "193").
        FormatCase{"free_text_never_breaks_inside_a_word", "TITLE",
                   {"Cross sections for Ir-191(n,2n)Ir-190 and for Ir-193(n,2n)Ir-192 reactions."}, false, false,
                   false, false,
                   {"TITLE      Cross sections for Ir-191(n,2n)Ir-190 and for",
                    kBlank11 + "Ir-193(n,2n)Ir-192 reactions."}},
        // "(" in column 12 opens a code, which goes on only after a comma.
        FormatCase{"code_in_column_12_breaks_after_a_comma", "COMMENT",
                   {"(Values of the first measurement, corrected for dead time and pile-up) see text"}, false, false,
                   false, false,
                   {"COMMENT    (Values of the first measurement,",
                    kBlank11 + "corrected for dead time and pile-up) see text"}},
        // Free text never puts "(" into column 12: that record begins in column 13.
        FormatCase{"free_text_parenthesis_never_in_column_12", "COMMENT",
                   {"Measured relative to the cross section of the reaction (n,p) at 14 MeV"}, false, false, false,
                   false,
                   {"COMMENT    Measured relative to the cross section of the reaction",
                    kBlank11 + " (n,p) at 14 MeV"}},
        FormatCase{"line_beginning_with_a_parenthesis_is_a_code", "COMMENT", {"Measured relative to", "(N,P)"},
                   false, false, false, false, {"COMMENT    Measured relative to", kBlank11 + "(N,P)"}},
        FormatCase{"line_beginning_with_a_blank_is_text", "COMMENT",
                   {"Measured relative to the standard cross section of the reaction", " (n,p) and (n,a)"}, false,
                   false, false, false,
                   {"COMMENT    Measured relative to the standard cross section of the",
                    kBlank11 + "reaction (n,p) and (n,a)"}},
        // A code broken after a comma is joined again without a blank; text after a record that
        // holds only a code starts its own record (the code is not expanded).
        FormatCase{"open_code_joined_without_blank", "INSTITUTE", {"(1USARUT,", "2UK HAR)"}, false, false, false,
                   false, {"INSTITUTE  (1USARUT,2UK HAR)"}},
        FormatCase{"text_after_a_lone_code_keeps_its_record", "DETECTOR", {"(SCIN)", "Plastic scintillator"}, false,
                   false, false, false, {"DETECTOR   (SCIN)", kBlank11 + "Plastic scintillator"}},
        FormatCase{"control_bytes_become_blanks", "COMMENT", {std::string("a\x01" "b\x7F" "c\td")}, false, false, false,
                   false, {"COMMENT    a b c d"}},
        FormatCase{"quote_kept_whole", "COMMENT",
                   {"Values from the report \"Compilation of fission product yields\" by Smith"}, false, false,
                   false, false,
                   {"COMMENT    Values from the report",
                    kBlank11 + "\"Compilation of fission product yields\" by Smith"}},
        FormatCase{"no_blank_or_comma_is_cut_after_column_64", "COMMENT",
                   {"http://www-nds.iaea.org/exfor/servlet/X4sGetSubent?reqx=12345&subID=12345002"}, false, false,
                   false, false,
                   {"COMMENT    http://www-nds.iaea.org/exfor/servlet/X4sGetSubent?re",
                    kBlank11 + "qx=12345&subID=12345002"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A COMMENT of one 200-character line: the keyword record and continuation records, each within
// 66 columns, broken at blanks, the words in their order.
TEST(FormatKeywordRecordsTest, LongCommentWrapsAtBlanksWithin66Columns) {
  std::string text;
  const char* words[] = {"The", "cross", "sections", "were", "normalised", "to", "the", "standard", "of"};
  // Cycles through the nine words, one blank between each, until the text reaches at least 200
  // characters.
  for (int i = 0; text.size() < 200; ++i) text += std::string(i == 0 ? "" : " ") + words[i % 9];
  // Cutting at 200 may split a word or end on a blank. The trailing blanks are then removed so
  // that the last record cannot end in one.
  text.resize(200);
  while (text.back() == ' ') text.pop_back();
  // Words are separated by single blanks, so trimming removes at most one character; this keeps
  // the text long enough for several records.
  ASSERT_GE(text.size(), 195u);

  const Lines records = FormatKeywordRecords("COMMENT", {text}, false, false, false, false);
  // Each record has 55 text columns (66 − 11), so 195 or more characters need at least four
  // records even if every record were filled to column 66.
  ASSERT_GE(records.size(), 4u);
  EXPECT_EQ(records.front().substr(0, 11), "COMMENT    ");
  std::string joined;
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::string& r = records[k];
    EXPECT_LE(r.size(), 66u) << r;
    if (k > 0) {
      // A continuation record leaves the keyword field blank and starts its text in column 12,
      // with no extra leading blank.
      EXPECT_EQ(r.substr(0, 11), kBlank11) << r;
      EXPECT_NE(r[11], ' ') << r;
    }
    if (k + 1 < records.size()) {
      // Broken at a blank: the next word would not have fitted.
      const std::string next = Trim(records[k + 1]);
      // r.size() + 1 is where the blank before the next word would fall; adding the word's length
      // gives the column it would end on.
      EXPECT_GT(r.size() + 1 + next.substr(0, next.find(' ')).size(), 65u) << r;
    }
    // Each record contributes its text from column 12, joined with one blank. Equality with the
    // source shows no word was lost, split, reordered or given extra blanks.
    joined += (k > 0 ? " " : "") + r.substr(11);
  }
  EXPECT_EQ(joined, text);
}

// ---------------------------------------------------------------------------------------------
// WriteKeywordText

TEST(WriteKeywordTextTest, InsertsBeforeTheLineAndPutsTheCaretAfter) {
  MemoryLines page(Page());
  const int count = WriteKeywordText(page, 16, "METHOD", {"Time of flight", "(TOF)"}, false, false, false, false);
  EXPECT_EQ(count, 2);
  // The "(TOF)" line becomes a record of its own, because a code after text starts a new record.
  EXPECT_EQ(page.Lines(), Applied(Page(), {16, 0, {"METHOD     Time of flight", kBlank11 + "(TOF)"}}));
  // The caret lands on the first line after the inserted records: 16 + 2 = 18.
  EXPECT_EQ(page.GetCaret().line, 18);
  EXPECT_TRUE(page.IsModified());
  // Writing leaves the page marked modified and redrawing switched on.
  EXPECT_TRUE(page.RedrawOn());

  // One past the last line appends the records to the end of the page.
  const int atEnd = WriteKeywordText(page, page.LineCount() + 1, "COMMENT", {"Last"}, false, false, false, false);
  EXPECT_EQ(atEnd, 1);
  EXPECT_EQ(page.Lines().back(), "COMMENT    Last");
}

// ---------------------------------------------------------------------------------------------
// InsertKeyword on the page

struct InsertCase {
  const char* name;
  std::string keyword;
  Lines lines;
  // Insertion option: kCursorPosition, kCurrentSubentry, kSubentry001, kEndOfFile or
  // kInPlaceOfEdited.
  int option;
  // Line given both to SetCaret and to AnalysePosition, so the position analysis and the caret
  // agree.
  int caretLine;
  // Yes/no answers in the order questions are asked; Yes on a "Cancel?" question cancels the
  // insertion.
  std::deque<DialogResult> answers;
  int inputMode;  // what the "Input Mode" dialog gives
  // Expected return of InsertKeyword, which must also match the page's modified flag.
  bool changed;
  Lines questions;
  // Applied to the unchanged page, it gives the expected page; an unchanged page uses an empty
  // splice.
  Splice splice;  // what becomes of the page
  // Replaces the keyword without opening the mode dialog, whatever inputMode says.
  bool silent = false;
  // First and last line of the keyword being edited, used with kInPlaceOfEdited.
  LineRange edited = {};
  bool noTitle = false;
  bool author = false;
  // false builds the page without the ENDBIB of subentry 002.
  bool withSecondEndBib = true;
  // Keyword the mode dialog was opened for; empty when it never opened.
  std::string modeShownFor = "";
};

class InsertKeywordTest : public ::testing::TestWithParam<InsertCase> {};

// The three question texts must match the prompter's messages exactly, including the blank before
// the full stop in kNotHere.
const char* kNotHere = "Keyword input is not allowed at this cursor position . Cancel?";
const char* kTitleNotHere = "TITLE information is not allowed in this SUBENTRY. Cancel?";
const char* kReplaceTitle = "ENTRY already contains TITLE. Replace information?";

TEST_P(InsertKeywordTest, PutsTheRecordsWhereTheOptionSays) {
  const InsertCase& c = GetParam();
  const Lines before = Page(c.withSecondEndBib);
  MemoryLines page(before);
  page.SetCaret({c.caretLine, 1});
  // The page is parsed with the keyword codes, and the caret line is analysed over the resulting
  // subentries. Both go into the context, so InsertKeyword sees the same structure the test set
  // up.
  const std::vector<TSubent> subentries = ParseStructure(page, Codes());
  const PositionAnalysis position = AnalysePosition(subentries, c.caretLine, false, nullptr);
  ScriptedPrompter prompter(c.answers);
  std::string shownFor;
  // Page, parsed subentries, caret analysis, prompter and a mode-dialog callback that records its
  // keyword and returns the scripted mode.
  InsertionContext context{page, subentries, position, prompter,
                           [&](const std::string& keyword) {
                             shownFor = keyword;
                             return c.inputMode;
                           },
                           false};
  KeywordInsertion insertion;
  insertion.keyword = c.keyword;
  insertion.lines = c.lines;
  insertion.option = c.option;
  insertion.silent = c.silent;
  insertion.edited = c.edited;
  insertion.noTitle = c.noTitle;
  insertion.authorMode = c.author;

  EXPECT_EQ(InsertKeyword(context, insertion), c.changed);
  Lines asked;
  for (const auto& m : prompter.Messages()) asked.push_back(m.text);
  EXPECT_EQ(asked, c.questions);
  EXPECT_EQ(shownFor, c.modeShownFor);
  EXPECT_EQ(page.Lines(), Applied(before, c.splice));
  EXPECT_EQ(page.IsModified(), c.changed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertKeywordTest,
    ::testing::Values(
        InsertCase{"cursor_position_in_bib", "METHOD", {"(TOF) Time of flight"}, kCursorPosition, 16, {}, 0, true, {},
                   {16, 0, {"METHOD     (TOF) Time of flight"}}},
        InsertCase{"cursor_on_data_cancelled", "METHOD", {"(TOF)"}, kCursorPosition, 25, {DialogResult::Yes}, 0,
                   false, {kNotHere}, {}},
        InsertCase{"cursor_on_data_user_goes_on", "METHOD", {"(TOF)"}, kCursorPosition, 25, {DialogResult::No}, 0,
                   true, {kNotHere}, {25, 0, {"METHOD     (TOF)"}}},
        InsertCase{"cursor_on_bib_line", "METHOD", {"(TOF)"}, kCursorPosition, 12, {DialogResult::Yes}, 0, false,
                   {kNotHere}, {}},
        InsertCase{"cursor_on_subent_line", "METHOD", {"(TOF)"}, kCursorPosition, 11, {DialogResult::Yes}, 0, false,
                   {kNotHere}, {}},
        InsertCase{"cursor_in_common", "METHOD", {"(TOF)"}, kCursorPosition, 20, {DialogResult::Yes}, 0, false,
                   {kNotHere}, {}},
        InsertCase{"cursor_on_nocommon", "METHOD", {"(TOF)"}, kCursorPosition, 8, {DialogResult::Yes}, 0, false,
                   {kNotHere}, {}},
        InsertCase{"title_in_the_second_subentry_current", "TITLE", {"New"}, kCurrentSubentry, 14,
                   {DialogResult::Yes}, 0, false, {kTitleNotHere}, {}},
        InsertCase{"title_in_the_second_subentry_cursor_user_goes_on", "TITLE", {"New"}, kCursorPosition, 14,
                   {DialogResult::No}, 0, true, {kTitleNotHere}, {14, 0, {"TITLE      New"}}},
        InsertCase{"title_replaced_in_the_first_subentry", "TITLE", {"New title"}, kSubentry001, 14,
                   {DialogResult::Yes}, 0, true, {kReplaceTitle}, {4, 1, {"TITLE      New title"}}},
        InsertCase{"title_kept", "TITLE", {"New title"}, kSubentry001, 14, {DialogResult::No}, 0, false,
                   {kReplaceTitle}, {}},
        InsertCase{"no_title", "TITLE", {"x"}, kSubentry001, 14, {DialogResult::Yes}, 0, true, {kReplaceTitle},
                   {4, 1, {"TITLE      No Title"}}, false, {}, true},
        InsertCase{"comment_replaced", "COMMENT", {"New comment"}, kCurrentSubentry, 13, {}, 0, true, {},
                   {14, 2, {"COMMENT    New comment"}}, false, {}, false, false, true, "COMMENT"},
        InsertCase{"comment_added", "COMMENT", {"Added text"}, kCurrentSubentry, 13, {}, 1, true, {},
                   {16, 0, {kBlank11 + "Added text"}}, false, {}, false, false, true, "COMMENT"},
        InsertCase{"comment_cancelled", "COMMENT", {"x"}, kCurrentSubentry, 13, {}, -1, false, {}, {}, false, {},
                   false, false, true, "COMMENT"},
        InsertCase{"comment_at_cursor_in_bib_asks_too", "COMMENT", {"Added"}, kCursorPosition, 16, {}, 1, true, {},
                   {16, 0, {kBlank11 + "Added"}}, false, {}, false, false, true, "COMMENT"},
        InsertCase{"silent_replace_asks_nothing", "COMMENT", {"New"}, kCurrentSubentry, 13, {}, 1, true, {},
                   {14, 2, {"COMMENT    New"}}, true},
        InsertCase{"author_replaced_in_author_mode", "AUTHOR", {"b.jones and c.brown"}, kSubentry001, 14, {}, 0, true,
                   {}, {5, 1, {"AUTHOR     (B.Jones,C.Brown)"}}, false, {}, false, true, true, "AUTHOR"},
        InsertCase{"end_of_file", "METHOD", {"(TOF)"}, kEndOfFile, 14, {}, 0, true, {}, {31, 0, {"METHOD     (TOF)"}}},
        InsertCase{"subentry_001_new_keyword", "REFERENCE", {"(J,PR,1,2,1990)"}, kSubentry001, 14, {}, 0, true, {},
                   {7, 0, {"REFERENCE  (J,PR,1,2,1990)"}}},
        InsertCase{"current_subentry_new_keyword", "DETECTOR", {"(NAICR)"}, kCurrentSubentry, 13, {}, 0, true, {},
                   {18, 0, {"DETECTOR   (NAICR)"}}},
        InsertCase{"in_place_of_the_edited_keyword", "COMMENT", {"Edited"}, kInPlaceOfEdited, 15, {}, 0, true, {},
                   {14, 2, {"COMMENT    Edited"}}, false, {14, 15}},
        InsertCase{"in_place_nothing_returned_keeps_the_keyword", "COMMENT", {}, kInPlaceOfEdited, 15, {}, 0, false,
                   {}, {}, false, {14, 15}},
        InsertCase{"in_place_blank_lines_keep_the_keyword", "COMMENT", {"", "   "}, kInPlaceOfEdited, 15, {}, 0, false,
                   {}, {}, false, {14, 15}},
        InsertCase{"in_place_one_record_without_text", "FACILITY", {"(VDG,1USAORL)"}, kInPlaceOfEdited, 16, {}, 0,
                   true, {}, {16, 1, {"FACILITY   (VDG,1USAORL)"}}, true, {16, 16}},
        InsertCase{"in_place_range_outside_the_page_goes_to_the_end", "COMMENT", {"x"}, kInPlaceOfEdited, 15, {}, 0,
                   true, {}, {31, 0, {"COMMENT    x"}}, false, {40, 41}},
        InsertCase{"missing_endbib_current_subentry_goes_to_the_end", "DETECTOR", {"(NAICR)"}, kCurrentSubentry, 13,
                   {}, 0, true, {}, {30, 0, {"DETECTOR   (NAICR)"}}, false, {}, false, false, false},
        InsertCase{"missing_endbib_last_keyword_is_not_deleted", "COVARIANCE", {"x"}, kCurrentSubentry, 13, {}, 0, true,
                   {}, {30, 0, {"COVARIANCE x"}}, false, {}, false, false, false, "COVARIANCE"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InsertKeywordTest, PageOfFewerThanTwoLinesTakesTheTextAtItsEnd) {
  // An empty page and a one-line page both take the same path.
  for (const Lines& start : {Lines{}, Lines{"ENTRY            12345   20260101"}}) {
    MemoryLines page(start);
    // No subentries and a default position analysis, as for a page with no structure to parse.
    const std::vector<TSubent> subentries;
    const PositionAnalysis position;
    ScriptedPrompter prompter;
    // No mode dialog is passed, and no question may be asked: TITLE at the cursor position is
    // simply appended.
    InsertionContext context{page, subentries, position, prompter, nullptr, false};
    KeywordInsertion insertion;
    insertion.keyword = "TITLE";
    insertion.lines = {"A title"};
    insertion.option = kCursorPosition;
    EXPECT_TRUE(InsertKeyword(context, insertion));
    // The records go after the existing lines, whatever the option says.
    Lines expected = start;
    expected.push_back("TITLE      A title");
    EXPECT_EQ(page.Lines(), expected);
    EXPECT_TRUE(prompter.Messages().empty());
  }
}

// The current edit on a keyword whose only record holds the keyword name: the plan marks it silent
// and the insertion replaces it without asking.
TEST(InsertKeywordTest, OneRecordKeywordIsReplacedWithoutAsking) {
  MemoryLines page(Page());
  const std::vector<TSubent> subentries = ParseStructure(page, Codes());
  ScriptedPrompter prompter;
  const CurrentEditPlan plan = PlanCurrentEdit(page, subentries, 16, prompter);
  ASSERT_EQ(plan.target, EditTarget::Keyword);
  EXPECT_EQ(plan.keyword, "FACILITY");
  EXPECT_TRUE(plan.silent);
  EXPECT_TRUE(plan.text.empty());

  const PositionAnalysis position = AnalysePosition(subentries, 16, false, nullptr);
  bool modeShown = false;
  InsertionContext context{page, subentries, position, prompter,
                           [&](const std::string&) {
                             modeShown = true;
                             return -1;
                           },
                           false};
  KeywordInsertion insertion;
  insertion.keyword = plan.keyword;
  insertion.lines = {"(CCW,1USALRL) Rotating target"};
  insertion.option = kInPlaceOfEdited;
  // Silent taken from the plan is what lets the replacement go ahead without the mode dialog.
  insertion.edited = plan.range;
  insertion.silent = plan.silent;
  EXPECT_TRUE(InsertKeyword(context, insertion));
  EXPECT_FALSE(modeShown);
  EXPECT_TRUE(prompter.Messages().empty());
  // The single FACILITY line is replaced by one record holding the new text.
  EXPECT_EQ(page.Lines(), Applied(Page(), {16, 1, {"FACILITY   (CCW,1USALRL) Rotating target"}}));
}

// OK on the text the dialog was given writes nothing: METHOD of subentry 002 of 23224, with a code
// without pointer, free text and two pointered codes, stays byte for byte (identification columns
// included), however the dialog's text area ends its lines.
TEST(InsertKeywordTest, UnchangedTextWritesNothing) {
  // Each record is padded to 66 columns and followed by identification columns from column 67 on.
  // Pointers M and G sit in column 11 of the last two records.
  const Lines records = {
      "METHOD     (BSPEC) The measurement of the disintegration rate of  2322400200008 ",
      "            127mTe was performed at least 5 days after the end of 2322400200009 ",
      "          M(ACTIV) 4 or 10 daily irradiations for 2 hrs           2322400200012 ",
      "          G(ACTIV) Irradiated for 2 hrs                           2322400200013 "};
  Lines page = Page();
  page.insert(page.begin() + 15, records.begin(), records.end());
  MemoryLines lines(page);
  const std::vector<TSubent> subentries = ParseStructure(lines, Codes());
  ScriptedPrompter prompter;
  const CurrentEditPlan plan = PlanCurrentEdit(lines, subentries, 17, prompter);
  ASSERT_EQ(plan.target, EditTarget::Keyword);
  ASSERT_EQ(plan.keyword, "METHOD");
  // The M and G pointers make the plan report pointer use, and pointer mode is then used for
  // writing back.
  EXPECT_TRUE(plan.usesPointers);
  const PositionAnalysis position = AnalysePosition(subentries, 17, false, nullptr);
  InsertionContext context{lines, subentries, position, prompter, nullptr, false};
  KeywordInsertion insertion;
  insertion.keyword = plan.keyword;
  insertion.pointerMode = plan.usesPointers;
  insertion.option = kInPlaceOfEdited;
  insertion.edited = plan.range;
  // The text the dialog was opened with; InsertKeyword compares the returned lines against it
  // before writing anything.
  insertion.given = plan.text;
  insertion.lines = plan.text;
  // Trailing blanks on the last line and an extra empty line, which KeywordTextChanged treats as
  // no change.
  insertion.lines.back() += "  ";
  insertion.lines.emplace_back();
  // Nothing is written, so the identification columns and pointers stay exactly as they were.
  EXPECT_FALSE(InsertKeyword(context, insertion));
  EXPECT_EQ(lines.Lines(), page);
  EXPECT_FALSE(lines.IsModified());

  // A changed line is written again in place of its record (which gives it its identification);
  // the records of the lines the compiler did not touch stay byte for byte, pointers included.
  insertion.lines = plan.text;
  // Only the second line differs. The rewritten record starts its text in column 12, without the
  // line's leading blank.
  insertion.lines[1] = " 127mTe was measured 5 days after the irradiation.";
  EXPECT_TRUE(InsertKeyword(context, insertion));
  EXPECT_EQ(Lines(lines.Lines().begin() + 15, lines.Lines().begin() + 19),
            (Lines{records[0], PadRightTo("           127mTe was measured 5 days after the irradiation.", 66, false) +
                                   "2322400200009 ",
                   records[2], records[3]}));
}

TEST(KeywordTextChangedTest, TrailingBlanksAndEmptyLinesAreNoChange) {
  // Trailing blanks on a line and trailing empty lines compare equal. A leading blank, a missing
  // line or a leading empty line each count as a change.
  EXPECT_FALSE(KeywordTextChanged({"a", "b"}, {"a  ", "b", "", ""}));
  EXPECT_TRUE(KeywordTextChanged({"a", "b"}, {"a", " b"}));
  EXPECT_TRUE(KeywordTextChanged({"a", "b"}, {"a"}));
  EXPECT_TRUE(KeywordTextChanged({"a"}, {"", "a"}));
}

// ---------------------------------------------------------------------------------------------
// PlanCurrentEdit

struct Message {
  // Kind and text the prompter is expected to have recorded, compared pairwise in order.
  ScriptedPrompter::Kind kind;
  std::string text;
};

struct PlanCase {
  const char* name;
  int caretLine;
  EditTarget target;
  // 0-based index into the parsed subentries: 0 for 001, 1 for 002, and -1 when the plan has no
  // target.
  int subentry;
  std::string keyword;
  // First and last page line of the keyword's records; both stay 0 when there is no keyword
  // target.
  LineRange range;
  // Lines with the keyword field removed: "COMMENT    First comment" and its continuation give
  // "First comment" and "second line".
  Lines text;
  bool silent;
  std::vector<Message> messages;
  std::deque<DialogResult> answers = {};
  bool withSecondEndBib = true;
  bool refuseReaction = false;
};

class PlanCurrentEditTest : public ::testing::TestWithParam<PlanCase> {};

constexpr auto kInform = ScriptedPrompter::Kind::Inform;
constexpr auto kError = ScriptedPrompter::Kind::Error;
constexpr auto kConfirm = ScriptedPrompter::Kind::Confirm;
const char* kSelect = "Select position for editing in file";
const char* kNotProvided = "Edit is not provided for this keyword";

TEST_P(PlanCurrentEditTest, FindsWhatTheCaretLineEdits) {
  const PlanCase& c = GetParam();
  MemoryLines page(Page(c.withSecondEndBib));
  const std::vector<TSubent> subentries = ParseStructure(page, Codes());
  ScriptedPrompter prompter(c.answers);
  // Accepts every keyword except REACTION when refuseReaction is set.
  const auto editable = [&](const std::string& keyword) { return !(c.refuseReaction && keyword == "REACTION"); };
  const CurrentEditPlan plan = PlanCurrentEdit(page, subentries, c.caretLine, prompter, editable);
  EXPECT_EQ(plan.target, c.target);
  EXPECT_EQ(plan.subentry, c.subentry);
  EXPECT_EQ(plan.keyword, c.keyword);
  EXPECT_EQ(plan.range.First, c.range.First);
  EXPECT_EQ(plan.range.Last, c.range.Last);
  EXPECT_EQ(plan.text, c.text);
  EXPECT_EQ(plan.silent, c.silent);
  // This page has no pointered records, so no case may report pointer use.
  EXPECT_FALSE(plan.usesPointers);
  // The count is asserted first, so the loop never indexes past the recorded messages.
  ASSERT_EQ(prompter.Messages().size(), c.messages.size());
  for (std::size_t i = 0; i < c.messages.size(); ++i) {
    EXPECT_EQ(prompter.Messages()[i].kind, c.messages[i].kind);
    EXPECT_EQ(prompter.Messages()[i].text, c.messages[i].text);
  }
}

// The trailing blank lets the same text prefix both the Error message and the Confirm question.
const std::string kNoBibEnd = "SUBENTRY 12345002: There is no BIBEND. ";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanCurrentEditTest,
    ::testing::Values(
        PlanCase{"before_any_subentry", 1, EditTarget::None, -1, "", {}, {}, false, {{kInform, kSelect}}},
        PlanCase{"after_the_last_subentry", 30, EditTarget::None, -1, "", {}, {}, false, {{kInform, kSelect}}},
        PlanCase{"subent_line", 11, EditTarget::None, -1, "", {}, {}, false, {{kInform, kNotProvided}}},
        PlanCase{"endsubent_line", 10, EditTarget::None, -1, "", {}, {}, false, {{kInform, kNotProvided}}},
        PlanCase{"bib_line", 12, EditTarget::None, -1, "", {}, {}, false, {{kInform, kNotProvided}}},
        PlanCase{"endbib_line", 18, EditTarget::None, -1, "", {}, {}, false, {{kInform, kNotProvided}}},
        PlanCase{"nocommon", 8, EditTarget::Common, 0, "", {}, {}, false, {}},
        PlanCase{"common", 20, EditTarget::Common, 1, "", {}, {}, false, {}},
        PlanCase{"data", 26, EditTarget::Data, 1, "", {}, {}, false, {}},
        PlanCase{"nodata", 9, EditTarget::Data, 0, "", {}, {}, false, {}},
        PlanCase{"comment_continuation", 15, EditTarget::Keyword, 1, "COMMENT", {14, 15},
                 {"First comment", "second line"}, false, {}},
        PlanCase{"title_in_the_first_subentry", 4, EditTarget::Keyword, 0, "TITLE", {4, 4}, {"Old title"}, false, {}},
        PlanCase{"keyword_name_only", 16, EditTarget::Keyword, 1, "FACILITY", {16, 16}, {}, true, {}},
        PlanCase{"reaction", 13, EditTarget::Keyword, 1, "REACTION", {13, 13}, {"(1-H-1(N,EL),,SIG)"}, false, {}},
        PlanCase{"reaction_refused_by_the_window", 13, EditTarget::None, -1, "", {}, {}, false,
                 {{kInform, kNotProvided}}, {}, true, true},
        PlanCase{"keyword_without_editor", 17, EditTarget::None, -1, "", {}, {}, false, {{kInform, kNotProvided}}},
        PlanCase{"faulty_subentry_declined", 14, EditTarget::None, -1, "", {}, {}, false,
                 {{kError, "ATTENTION! " + kNoBibEnd},
                  {kConfirm, kNoBibEnd + "There may be mistakes after editing. Continue edit?"}},
                 {DialogResult::No}, false},
        PlanCase{"faulty_subentry_common_accepted", 19, EditTarget::Common, 1, "", {}, {}, false,
                 {{kError, "ATTENTION! " + kNoBibEnd},
                  {kConfirm, kNoBibEnd + "There may be mistakes after editing. Continue edit?"}},
                 {DialogResult::Yes}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlanCurrentEditTest, PointerOfTheFirstRecordIsReported) {
  // A single subentry whose MONITOR has two pointered records; the caret goes on the second.
  MemoryLines page(Lines{"ENTRY            12345   20260101", "SUBENT        12345002   20260101", "BIB",
                         "MONITOR   1(1-H-1(N,EL),,SIG)", "          2(6-C-12(N,EL),,SIG)", "ENDBIB", "NOCOMMON",
                         "NODATA", "ENDSUBENT", "ENDENTRY"});
  const std::vector<TSubent> subentries = ParseStructure(page, Codes());
  ScriptedPrompter prompter;
  const CurrentEditPlan plan = PlanCurrentEdit(page, subentries, 5, prompter);
  ASSERT_EQ(plan.target, EditTarget::Keyword);
  EXPECT_TRUE(plan.usesPointers);
  // The text keeps each pointer: it is read from column 11 on, not from column 12.
  EXPECT_EQ(plan.text, (Lines{"1(1-H-1(N,EL),,SIG)", "2(6-C-12(N,EL),,SIG)"}));
  // Written back in pointer mode, the records come out as they were.
  EXPECT_EQ(FormatKeywordRecords(plan.keyword, plan.text, plan.usesPointers, false, false, false),
            (Lines{"MONITOR   1(1-H-1(N,EL),,SIG)", "          2(6-C-12(N,EL),,SIG)"}));
}

// ---------------------------------------------------------------------------------------------
// The author dialog's lines, and which keywords the current edit has a dialog for

struct AuthorLinesCase {
  const char* name;
  Lines lines;
  Lines expected;
};

class AuthorLinesForEditingTest : public ::testing::TestWithParam<AuthorLinesCase> {};

// Only the list's own parentheses go: the opening one of the first line and the closing one of the
// last, together with the last line's trailing blanks.
TEST_P(AuthorLinesForEditingTest, DropsTheListsParentheses) {
  EXPECT_EQ(AuthorLinesForEditing(GetParam().lines), GetParam().expected);
}

// "B.Jones)  " loses its parenthesis and blanks. "(" and "()" both leave one empty line, and an
// empty list stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, AuthorLinesForEditingTest,
    ::testing::Values(AuthorLinesCase{"two_lines", {"(A.Smith,", "B.Jones)  "}, {"A.Smith,", "B.Jones"}},
                      AuthorLinesCase{"one_line", {"(A.Smith)"}, {"A.Smith"}},
                      AuthorLinesCase{"no_parentheses", {"A.Smith"}, {"A.Smith"}},
                      AuthorLinesCase{"nothing", {}, {}},
                      AuthorLinesCase{"empty_line", {""}, {""}},
                      AuthorLinesCase{"only_an_opening_parenthesis", {"("}, {""}},
                      AuthorLinesCase{"only_parentheses", {"()"}, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurrentEditKeywordTest, KeywordsOfTheEditTable) {
  // Every keyword here has a current-edit dialog, including several that Codes() does not list.
  for (const char* keyword : {"COMMENT", "INC-SPECT", "INSTITUTE", "AUTHOR", "TITLE", "REACTION", "HISTORY", "MONITOR",
                              "RAD-DET", "EN-SEC", "MOM-SEC", "LEVEL-PROP"})
    EXPECT_TRUE(CurrentEditKeyword(keyword)) << keyword;
  // The match is case-sensitive ("comment" fails), and an empty name or DATA never matches.
  for (const char* keyword : {"COVARIANCE", "EMS-SEC", "DATA", "", "comment"})
    EXPECT_FALSE(CurrentEditKeyword(keyword)) << keyword;
}

}  // namespace
}  // namespace quillet
