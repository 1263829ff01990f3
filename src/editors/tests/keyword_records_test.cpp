// The records of the small free-text editors (FLAG, EXP-YEAR, HISTORY), the AUTHOR list prepared
// for editing, the transliteration of a whole author list, the edit captions and the set-up of the
// generic free-text dialog. The history codes are looked up in the real Dictionary 015.
#include "editors/keyword_records.h"

#include <gtest/gtest.h>

#include "dictionary/data_module.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

// ---------------------------------------------------------------------------------------------
// FLAG

struct FlagCase {
  const char* name;
  int flag;
  std::string comment;
  std::string expected;
};

class FlagLineTest : public ::testing::TestWithParam<FlagCase> {};

// FlagLine writes the flag, a point and a blank in parentheses, then the comment exactly as typed.
// For example, 12 and "Corrected" give "(12.) Corrected", and an empty comment still leaves the
// blank after "(1.)".
TEST_P(FlagLineTest, FlagInParenthesesWithPointThenComment) {
  EXPECT_EQ(FlagLine(GetParam().flag, GetParam().comment), GetParam().expected);
}

// The name lambda turns each case's name into the gtest parameter name, so every name must be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagLineTest,
    ::testing::Values(FlagCase{"with_comment", 1, "Data taken from a figure", "(1.) Data taken from a figure"},
                      FlagCase{"empty_comment_keeps_one_blank", 1, "", "(1.) "},
                      FlagCase{"two_digits", 12, "Corrected", "(12.) Corrected"},
                      FlagCase{"comment_kept_as_typed", 3, "  two  blanks", "(3.)   two  blanks"},
                      FlagCase{"zero", 0, "x", "(0.) x"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh FlagInput starts at flag 1. Each AddFlag returns the line for the current value, then
// steps the flag and empties the comment. So the second call, with no new comment, gives "(2.) "
// and leaves the flag at 3.
TEST(AddFlagTest, StepsTheValueAndClearsTheComment) {
  FlagInput input;
  EXPECT_EQ(input.flag, 1);
  input.comment = "Data taken from a figure";
  EXPECT_EQ(AddFlag(input), "(1.) Data taken from a figure");
  EXPECT_EQ(input.flag, 2);
  EXPECT_TRUE(input.comment.empty());
  EXPECT_EQ(AddFlag(input), "(2.) ");
  EXPECT_EQ(input.flag, 3);
}

// ---------------------------------------------------------------------------------------------
// EXP-YEAR

struct YearCase {
  const char* name;
  std::string text;
  // allowed says whether the year may be recorded at all; when it is false the record is expected
  // to be empty.
  bool allowed;
  std::string record;
};

class YearRecordTest : public ::testing::TestWithParam<YearCase> {};

// The text is trimmed of blanks first and is allowed only if at least four characters remain. The
// record is the first four in parentheses: "19985" gives "(1998)", while "  998  " trims to three
// characters and gives nothing. Digits are never checked, so "abcd" gives "(abcd)".
TEST_P(YearRecordTest, FirstFourCharactersOfTheTrimmedText) {
  EXPECT_EQ(YearRecordAllowed(GetParam().text), GetParam().allowed);
  EXPECT_EQ(YearRecord(GetParam().text), GetParam().record);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, YearRecordTest,
    ::testing::Values(YearCase{"four_digits", "1998", true, "(1998)"},
                      YearCase{"five_digits_cut", "19985", true, "(1998)"},
                      YearCase{"three_digits_disabled", "998", false, ""},
                      YearCase{"blanks_do_not_count", "  998  ", false, ""},
                      YearCase{"blanks_trimmed", " 2004 ", true, "(2004)"},
                      YearCase{"empty", "", false, ""},
                      YearCase{"not_checked_for_digits", "abcd", true, "(abcd)"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// HISTORY

struct HistoryDateCase {
  const char* name;
  HistoryDate date;
  std::string code;
  std::string expected;
};

class HistoryEntryCodeTest : public ::testing::TestWithParam<HistoryDateCase> {};

// The month and day are zero-padded to two digits, so {2004, 3, 5} with "A" gives "20040305A".
TEST_P(HistoryEntryCodeTest, YearTwoDigitMonthTwoDigitDayThenCode) {
  EXPECT_EQ(HistoryEntryCode(GetParam().date, GetParam().code), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryEntryCodeTest,
    ::testing::Values(HistoryDateCase{"christmas_eve_2003", {2003, 12, 24}, "C", "20031224C"},
                      HistoryDateCase{"fifth_of_march_2004", {2004, 3, 5}, "A", "20040305A"},
                      HistoryDateCase{"first_of_january", {2010, 1, 1}, "U", "20100101U"}),
    [](const auto& info) { return std::string(info.param.name); });

// The whole suite stops if the real archive import failed, with its error printed. Each test then
// builds its own data module and opens HistTbl, so a test that closes the dataset cannot affect
// the others.
class HistoryCodeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error; }

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
    ASSERT_TRUE(module_.DataSet("HistTbl").Open());
  }

  TDtMd module_;
};

struct HistoryCodeCase {
  const char* name;
  std::string listText;
  std::optional<std::string> code;
  // When true, exactly one Error message with this text must be shown; when false, no message at
  // all.
  bool error;  // "Code does not exist"
};

class HistoryCodeLookupTest : public HistoryCodeTest, public ::testing::WithParamInterface<HistoryCodeCase> {};

// A list line such as "C - Compiled at the data center" yields its leading code. Typed text is
// trimmed and upper-cased, so "  u " gives "U". An unknown or empty typed code yields nullopt with
// the error. A list line whose code is unknown yields nullopt without any message.
TEST_P(HistoryCodeLookupTest, CodeOfTheListTextWhenDictionary015HasIt) {
  const HistoryCodeCase& c = GetParam();
  ScriptedPrompter prompter;
  Dataset& histTbl = module_.DataSet("HistTbl");
  EXPECT_EQ(HistoryCode(c.listText, histTbl, prompter), c.code);
  if (c.error) {
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.Messages()[0].text, "Code does not exist");
  } else {
    EXPECT_TRUE(prompter.Messages().empty());
  }
  if (c.code) {
    // A successful lookup leaves the dataset on the matching record, so its Code field holds the
    // found code.
    EXPECT_EQ(histTbl.FieldByName("Code"), *c.code);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryCodeLookupTest,
    ::testing::Values(HistoryCodeCase{"list_line", "C - Compiled at the data center", "C", false},
                      HistoryCodeCase{"typed_upper_case", "A", "A", false},
                      HistoryCodeCase{"typed_lower_case_with_blanks", "  u ", "U", false},
                      HistoryCodeCase{"typed_unknown", "Q", std::nullopt, true},
                      HistoryCodeCase{"typed_empty", "", std::nullopt, true},
                      HistoryCodeCase{"list_line_unknown_is_silent", "Q - Questioned", std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HistoryCodeTest, TheSecondEntryOfTheListIsCompiled) {
  Dataset& histTbl = module_.DataSet("HistTbl");
  // The record count is checked first so that NameAt is not called past the end.
  // kHistoryDefaultIndex must point at the "C" entry, while entry 0 is "A".
  ASSERT_GT(histTbl.RecordCount(), kHistoryDefaultIndex);
  EXPECT_EQ(histTbl.NameAt(0), "A - Important alterations");
  EXPECT_EQ(histTbl.NameAt(kHistoryDefaultIndex), "C - Compiled at the data center");
}

// On a closed dataset even a known code such as "A" is not found, and the user sees the same
// message as for an unknown code.
TEST_F(HistoryCodeTest, ClosedDatasetFindsNothing) {
  Dataset& histTbl = module_.DataSet("HistTbl");
  histTbl.Close();
  ScriptedPrompter prompter;
  EXPECT_EQ(HistoryCode("A", histTbl, prompter), std::nullopt);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Code does not exist");
}

// ---------------------------------------------------------------------------------------------
// AUTHOR

struct AuthorEditCase {
  const char* name;
  TextLines existing;
  TextLines expected;
};

class AuthorEditLinesTest : public ::testing::TestWithParam<AuthorEditCase> {};

// One "(" is removed from the first line, together with any blanks before it. One ")" is removed
// from the last line after it is right-trimmed. Middle lines and inner parentheses are left alone,
// "((A.Smith))" keeps one pair, and an empty list stays empty.
TEST_P(AuthorEditLinesTest, OpeningAndClosingParenthesesRemoved) {
  EXPECT_EQ(AuthorEditLines(GetParam().existing), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AuthorEditLinesTest,
    ::testing::Values(
        AuthorEditCase{"one_line", {"(A.B.Smith,C.D.Jones)"}, {"A.B.Smith,C.D.Jones"}},
        AuthorEditCase{"two_lines", {"(A.B.Smith,C.D.Jones,", "E.F.Brown)"}, {"A.B.Smith,C.D.Jones,", "E.F.Brown"}},
        AuthorEditCase{"last_line_right_trimmed_first", {"(A.Smith,", "B.Jones)   "}, {"A.Smith,", "B.Jones"}},
        AuthorEditCase{"no_parentheses_kept", {"A.Smith", "B.Jones"}, {"A.Smith", "B.Jones"}},
        AuthorEditCase{"inner_parentheses_kept", {"(A.Smith (Dubna),B.Jones)"}, {"A.Smith (Dubna),B.Jones"}},
        AuthorEditCase{"only_the_first_opening", {"((A.Smith))"}, {"(A.Smith)"}},
        AuthorEditCase{"leading_blanks_before_opening", {"  (A.Smith)"}, {"A.Smith"}},
        AuthorEditCase{"middle_lines_untouched", {"(A,", "(B),", "C)"}, {"A,", "(B),", "C"}},
        AuthorEditCase{"empty_parentheses", {"()"}, {""}},
        AuthorEditCase{"empty_line", {""}, {""}},
        AuthorEditCase{"no_lines", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransliterateLinesTest, EveryLineConvertedLatinDigitsAndPunctuationKept) {
  // "(A.Иванов, Б.Петров-2;" and "C.Smith 1999)"
  const TextLines lines = {"(A.\xC8\xE2\xE0\xED\xEE\xE2, \xC1.\xCF\xE5\xF2\xF0\xEE\xE2-2;", "C.Smith 1999)"};
  // Every line is converted and the line count is kept; Latin letters, digits, blanks and
  // punctuation pass through unchanged, and an empty list gives an empty list.
  EXPECT_EQ(TransliterateLines(lines), (TextLines{"(A.Ivanov, B.Petrov-2;", "C.Smith 1999)"}));
  EXPECT_TRUE(TransliterateLines({}).empty());
}

// ---------------------------------------------------------------------------------------------
// Captions and the generic free-text dialog

struct CaptionCase {
  const char* name;
  std::string caption;
  std::string expected;
};

class EditCaptionTest : public ::testing::TestWithParam<CaptionCase> {};

// The last five characters are dropped and "Edit" is appended. "Title Input" (11 characters) keeps
// "Title " and gives "Title Edit". "Reference Editing" (17 characters) keeps "Reference Ed" and
// gives "Reference EdEdit". A caption of five characters or fewer gives just "Edit".
TEST_P(EditCaptionTest, LastFiveCharactersBecomeEdit) {
  EXPECT_EQ(EditCaption(GetParam().caption), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditCaptionTest,
    ::testing::Values(CaptionCase{"title_input", "Title Input", "Title Edit"},
                      CaptionCase{"reference_input", "Reference Input", "Reference Edit"},
                      CaptionCase{"reference_editing", "Reference Editing", "Reference EdEdit"},
                      CaptionCase{"shorter_than_five", "Abc", "Edit"},
                      CaptionCase{"empty", "", "Edit"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FreeTextSetupCase {
  const char* name;
  std::string keyword;
  bool editMode;
  std::string caption;
  std::string label;
  std::string lexforTopic;
  std::string programTopic;
};

class FreeTextDialogForTest : public ::testing::TestWithParam<FreeTextSetupCase> {};

// In new mode each keyword has its own caption. The topics are the sentence-cased keyword with "-"
// turned into "_", with "1" appended for the lexfor topic: "INC-SPECT" gives "Inc_spect1" and
// "Inc_spect". In edit mode the caption is the sentence-cased keyword plus " Editing", and both
// topics keep the hyphen. The label is always the keyword followed by " :", and trailing blanks in
// the keyword are ignored.
TEST_P(FreeTextDialogForTest, CaptionLabelAndTopics) {
  const FreeTextSetupCase& c = GetParam();
  const std::optional<FreeTextDialogSetup> setup = FreeTextDialogFor(c.keyword, c.editMode);
  ASSERT_TRUE(setup.has_value());
  EXPECT_EQ(setup->caption, c.caption);
  EXPECT_EQ(setup->label, c.label);
  EXPECT_EQ(setup->lexforTopic, c.lexforTopic);
  EXPECT_EQ(setup->programTopic, c.programTopic);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeTextDialogForTest,
    ::testing::Values(
        FreeTextSetupCase{"comment_new", "COMMENT", false, "Pertinent Information", "COMMENT :", "Comment1", "Comment"},
        FreeTextSetupCase{"correction_new", "CORRECTION", false, "Data Corrections", "CORRECTION :", "Correction1",
                          "Correction"},
        FreeTextSetupCase{"critique_new", "CRITIQUE", false, "Comments on Data Quality", "CRITIQUE :", "Critique1",
                          "Critique"},
        FreeTextSetupCase{"inc_spect_new", "INC-SPECT", false, "Characteristics of Incident-Projectile Beam",
                          "INC-SPECT :", "Inc_spect1", "Inc_spect"},
        FreeTextSetupCase{"comment_edit", "COMMENT", true, "Comment Editing", "COMMENT :", "Comment", "Comment"},
        FreeTextSetupCase{"correction_edit", "CORRECTION", true, "Correction Editing", "CORRECTION :", "Correction",
                          "Correction"},
        FreeTextSetupCase{"inc_spect_edit", "INC-SPECT", true, "Inc-spect Editing", "INC-SPECT :", "Inc-spect",
                          "Inc-spect"},
        FreeTextSetupCase{"keyword_with_trailing_blanks", "CRITIQUE  ", true, "Critique Editing", "CRITIQUE :",
                          "Critique", "Critique"}),
    [](const auto& info) { return std::string(info.param.name); });

// Matching is case-sensitive: "comment" in lower case gets no dialog, just like keywords outside
// the free-text set.
TEST(FreeTextDialogForTest, OtherKeywordsHaveNoFreeTextDialog) {
  EXPECT_FALSE(FreeTextDialogFor("TITLE", false).has_value());
  EXPECT_FALSE(FreeTextDialogFor("comment", false).has_value());
  EXPECT_FALSE(FreeTextDialogFor("INSTITUTE", true).has_value());
}

// Blanks are trimmed from both ends first, so " COMMENT " gives "Comment". The hyphen is kept and
// the letter after it is lowered, and an empty keyword stays empty.
TEST(KeywordSentenceCaseTest, FirstCharacterUpperTheRestLower) {
  EXPECT_EQ(KeywordSentenceCase("INC-SPECT"), "Inc-spect");
  EXPECT_EQ(KeywordSentenceCase(" COMMENT "), "Comment");
  EXPECT_EQ(KeywordSentenceCase(""), "");
}

}  // namespace
}  // namespace quillet
