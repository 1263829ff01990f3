// The reference rules over the real EXFOR dictionaries (imported once into a temporary store): the
// reference types, the dates, the reference strings of each kind of type, the STATUS sentence, the
// library strings and the REL-REF and MONIT-REF records with their messages.
#include "editors/reference_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dictionary/data_module.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

// The fixture first asserts that the real import succeeded, then opens a data module on the store.
// A fatal failure in SetUp stops gtest from running the test body, so no test reads datasets from
// a failed import.
class ReferenceDictionaries : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error;
    // On failure DataModuleCreate leaves its reason in error, which is streamed into the assertion
    // message.
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
  }
  // module_ is the source of every dataset the tests look up by name. gtest builds a new fixture
  // for each test, so each test opens its own module.
  TDtMd module_;
};

// Only each message's text is kept, in the order it was shown. The tests compare the whole
// sequence, so an empty vector means the prompter was never used.
std::vector<std::string> MessageTexts(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& message : prompter.Messages()) texts.push_back(message.text);
  return texts;
}

// ---- Types ----

TEST_F(ReferenceDictionaries, TypesSkipTheFirstThreeRowsAndBooksUseDictionary207) {
  // The checks below expect the loaded list to start with type "A" and to contain no type "0".
  const std::vector<ReferenceType> types = LoadTypes(module_.DataSet("RfrTpTbl"));
  // Asserting that the list is longer than kDefaultTypeIndex makes the indexing at that position
  // below valid.
  ASSERT_GT(types.size(), static_cast<std::size_t>(kDefaultTypeIndex));
  EXPECT_LE(types.size(), kMaxReferenceTypes);
  EXPECT_EQ(types.front().code, "A");
  EXPECT_EQ(types[kDefaultTypeIndex].code, "J");
  EXPECT_EQ(types[kDefaultTypeIndex].text, "Journal");
  EXPECT_EQ(types[kDefaultTypeIndex].dictNum, 5);
  // Among the loaded types, books must map to dictionary 207, reports to 6 and theses to 0.
  for (const ReferenceType& type : types) {
    if (type.code == "B") {
      EXPECT_EQ(type.dictNum, 207);
    }
    if (type.code == "R") {
      EXPECT_EQ(type.dictNum, 6);
    }
    if (type.code == "T") {
      EXPECT_EQ(type.dictNum, 0);
    }
    EXPECT_NE(type.code, "0");
  }
  // LoadTypes must leave RfrTpTbl not active after reading it.
  EXPECT_FALSE(module_.DataSet("RfrTpTbl").Active());
}

struct TypeDictionaryCase {
  const char* code;
  // dictNum is text as it would be read from a table, so blanks, empty text and non-digits are all
  // tested.
  const char* dictNum;
  int expected;
};
class TypeDictionaryTest : public ::testing::TestWithParam<TypeDictionaryCase> {};
TEST_P(TypeDictionaryTest, ReadsTheNumber) {
  // "  6" reads as 6 despite the leading blanks, and empty or non-numeric text gives 0. A "B" type
  // gets 207 whatever its text, even "7".
  EXPECT_EQ(TypeDictionary(GetParam().code, GetParam().dictNum), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, TypeDictionaryTest,
                         ::testing::Values(TypeDictionaryCase{"J", "5", 5}, TypeDictionaryCase{"R", "  6", 6},
                                           TypeDictionaryCase{"T", "", 0}, TypeDictionaryCase{"W", "x", 0},
                                           TypeDictionaryCase{"B", "", 207}, TypeDictionaryCase{"B", "7", 207}));

TEST(EnableFieldsTest, FollowTheDictionary) {
  // Dictionary 5 enables code, volume and issue, but not author, number or a new record.
  const FieldEnabling journal = EnableFields(5);
  EXPECT_TRUE(journal.code && journal.volume && journal.issue);
  EXPECT_FALSE(journal.author || journal.number || journal.newRecordOn);
  // Dictionary 6 is checked only for code and number being on.
  const FieldEnabling report = EnableFields(6);
  EXPECT_TRUE(report.code && report.number);
  // Dictionary 0 enables author and a new record, and disables code, volume, issue and number.
  const FieldEnabling thesis = EnableFields(0);
  EXPECT_TRUE(thesis.author && thesis.newRecordOn);
  EXPECT_FALSE(thesis.code || thesis.volume || thesis.issue || thesis.number);
  // Dictionary 207 searches BkTbl and dictionary 0 searches JrnTbl. CodeDatasetName gives an empty
  // name for 3, where the code table is CnfTbl for 7.
  EXPECT_EQ(SearchDatasetName(0), "JrnTbl");
  EXPECT_EQ(SearchDatasetName(207), "BkTbl");
  EXPECT_EQ(CodeDatasetName(7), "CnfTbl");
  EXPECT_EQ(CodeDatasetName(3), "");
}

// ---- Dates ----

struct DateCase {
  const char* typed;
  std::optional<std::string> expected;
};
class NormaliseDateTest : public ::testing::TestWithParam<DateCase> {};
// Two-digit years get a century: "05" becomes 2005, "40" 2040, "41" 1941, "98" 1998. Four
// characters are kept as a year unless they begin with a two-digit year, as "0512" becomes
// "200512". Six digits are kept, and one character, empty text or letters give no date.
TEST_P(NormaliseDateTest, AddsTheCentury) { EXPECT_EQ(NormaliseDate(GetParam().typed), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, NormaliseDateTest,
                         ::testing::Values(DateCase{"05", "2005"}, DateCase{"41", "1941"}, DateCase{"2003", "2003"},
                                           DateCase{"1", std::nullopt}, DateCase{"", std::nullopt},
                                           DateCase{"98", "1998"}, DateCase{"0512", "200512"},
                                           DateCase{"1997", "1997"}, DateCase{"40", "2040"},
                                           DateCase{"ab", std::nullopt}, DateCase{"199705", "199705"}));

// ---- Reference strings ----

struct ReferenceCase {
  const char* name;
  ReferenceForm form;
  std::optional<std::string> expected;
  // messages lists every text the prompter must show, in order; it is empty when the build must
  // stay silent.
  std::vector<std::string> messages;
};

// Each parameter case also runs the fixture's SetUp, so every reference is built against the real
// dictionaries.
class BuildReferenceTest : public ReferenceDictionaries, public ::testing::WithParamInterface<ReferenceCase> {};

TEST_P(BuildReferenceTest, BuildsTheString) {
  ScriptedPrompter prompter;
  // The true argument is the mode in which errors are reported through the prompter; the silent
  // test below passes false.
  EXPECT_EQ(BuildReference(GetParam().form, module_, true, prompter), GetParam().expected);
  EXPECT_EQ(MessageTexts(prompter), GetParam().messages);
}

// Form takes its fields in the order type, dictionary, code, volume, issue, page, date, author,
// number. author and number default to empty because most cases do not use them.
ReferenceForm Form(const char* type, int dict, const char* code, const char* volume, const char* issue,
                   const char* page, const char* date, const char* author = "", const char* number = "") {
  return ReferenceForm{type, dict, code, volume, issue, page, date, author, number};
}

// A journal becomes "J,code,volume,(issue),page,date", and an empty issue or page is dropped. A
// report appends its trimmed number to the code, then the volume or issue in parentheses. A book
// keeps an empty volume slot, as in "B,ABAGJAN,,77,1964". Text after " - " in the code is ignored,
// and an unknown code given that way fails without a message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildReferenceTest,
    ::testing::Values(
        ReferenceCase{"journal", Form("J", 5, "PR/C", "55", "3", "1234", "1997"), "J,PR/C,55,(3),1234,1997", {}},
        ReferenceCase{"journal_item",
                      Form("J", 5, "PR/C - Phys.Rev. C", "55", "", "1234", "97"), "J,PR/C,55,1234,1997", {}},
        ReferenceCase{"journal_lower_case", Form("J", 5, "pr/c", "55", "", "", "05"), "J,PR/C,55,2005", {}},
        ReferenceCase{"report", Form("R", 6, "INDC(NDS)-", "", "", "88", "1997", "", "0195"),
                      "R,INDC(NDS)-0195,88,1997", {}},
        ReferenceCase{"report_volume", Form("R", 6, "INDC(NDS)-", "2", "", "", "1997", "", "0195"),
                      "R,INDC(NDS)-0195(2),1997", {}},
        ReferenceCase{"report_issue", Form("R", 6, "INDC(NDS)-", "", "4", "", "1997", "", " 0195 "),
                      "R,INDC(NDS)-0195(4),1997", {}},
        ReferenceCase{"report_without_number", Form("R", 6, "INDC(NDS)-", "", "", "", "1997"), std::nullopt,
                      {"Number field is need for Reports"}},
        ReferenceCase{"thesis", Form("T", 0, "", "", "", "", "1997", "Smith"), "T,Smith,1997", {}},
        ReferenceCase{"thesis_page", Form("T", 0, "", "", "", "12", "41", "Smith"), "T,Smith,12,1941", {}},
        ReferenceCase{"book", Form("B", 207, "ABAGJAN", "", "", "77", "1964"), "B,ABAGJAN,,77,1964", {}},
        ReferenceCase{"book_not_a_journal", Form("B", 207, "PR/C", "", "", "", "1964"), std::nullopt,
                      {"Code does not exist"}},
        ReferenceCase{"unknown_code", Form("J", 5, "NOSUCH", "1", "", "", "1997"), std::nullopt,
                      {"Code does not exist"}},
        ReferenceCase{"unknown_item_silent", Form("J", 5, "NOSUCH - x", "1", "", "", "1997"), std::nullopt, {}},
        ReferenceCase{"date_one_character", Form("J", 5, "PR/C", "55", "", "", "1"), std::nullopt,
                      {"Error in Date field"}},
        ReferenceCase{"date_empty", Form("T", 0, "", "", "", "", "", "Smith"), std::nullopt, {"Error in Date field"}},
        ReferenceCase{"obsolete_journal_no", Form("J", 5, "AJ/L", "1", "", "", "1997"), std::nullopt,
                      {"OBS code not to be used on EXFOR exchange file. Continue to insert?"}}),
    [](const ::testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// Answering Yes to the single obsolete-code question lets the obsolete code through unchanged.
TEST_F(ReferenceDictionaries, ObsoleteCodeOnYes) {
  ScriptedPrompter prompter({DialogResult::Yes});
  EXPECT_EQ(BuildReference(Form("J", 5, "AJ/L", "1", "", "", "1997"), module_, true, prompter),
            std::optional<std::string>("J,AJ/L,1,1997"));
  ASSERT_EQ(prompter.Messages().size(), 1U);
}

// With false, the six-digit date 199705 is cut to the year 1997. An empty or unknown code gives no
// result, and no message is shown in any of the three calls.
TEST_F(ReferenceDictionaries, SilentVariantCutsTheDateToTheYearAndStaysQuiet) {
  ScriptedPrompter prompter;
  EXPECT_EQ(BuildReference(Form("J", 5, "PR/C", "55", "3", "1234", "199705"), module_, false, prompter),
            std::optional<std::string>("J,PR/C,55,(3),1234,1997"));
  EXPECT_EQ(BuildReference(Form("J", 5, "", "55", "", "", "1997"), module_, false, prompter), std::nullopt);
  EXPECT_EQ(BuildReference(Form("J", 5, "NOSUCH", "55", "", "", "1997"), module_, false, prompter), std::nullopt);
  EXPECT_TRUE(prompter.Messages().empty());
}

// ReferenceRecord only wraps the string in parentheses, and DoiLine only prefixes "#doi:".
TEST(ReferenceRecordTest, RecordAndDoiLine) {
  EXPECT_EQ(ReferenceRecord("J,PR/C,55,(3),1234,1997"), "(J,PR/C,55,(3),1234,1997)");
  EXPECT_EQ(DoiLine("10.1103/PhysRevC.55.1234"), "#doi:10.1103/PhysRevC.55.1234");
}

// ---- STATUS ----

struct SentenceCase {
  const char* source;
  const char* number;
  std::optional<std::string> reference;
  const char* expected;
};
class DataSourceSentenceTest : public ::testing::TestWithParam<SentenceCase> {};
TEST_P(DataSourceSentenceTest, Builds) {
  // FIGURE becomes "Fig. N of" followed by the reference, while TABLE keeps its word. AUTHOR
  // ignores both the number and the reference. A FIGURE with no reference still ends in "of ".
  EXPECT_EQ(DataSourceSentence(GetParam().source, GetParam().number, GetParam().reference), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, DataSourceSentenceTest,
    ::testing::Values(SentenceCase{"AUTHOR", "1", std::nullopt, "Data were obtained from AUTHOR"},
                      SentenceCase{"FIGURE", "3", "J,PR/C,55,(3),1234,1997",
                                   "Data were obtained from Fig. 3 of J,PR/C,55,(3),1234,1997"},
                      SentenceCase{"FIGURE", "3", std::nullopt, "Data were obtained from Fig. 3 of "},
                      SentenceCase{"TABLE", "2", "T,Smith,1997", "Data were obtained from TABLE 2 of T,Smith,1997"}));

// ---- Libraries ----

struct LibraryCase {
  const char* name;
  LibraryForm form;
  std::optional<std::string> expected;
  std::vector<std::string> messages;
};
class BuildLibraryTest : public ReferenceDictionaries, public ::testing::WithParamInterface<LibraryCase> {};
TEST_P(BuildLibraryTest, BuildsTheString) {
  ScriptedPrompter prompter;
  // The library table is passed directly, so BuildLibrary looks codes up only in LbrTbl.
  EXPECT_EQ(BuildLibrary(GetParam().form, module_.DataSet("LbrTbl"), prompter), GetParam().expected);
  EXPECT_EQ(MessageTexts(prompter), GetParam().messages);
}
// The fourth form field is appended to the code, and each result begins "3,". With no typed date,
// the date comes from the table, 201301 for this code, and lower-case codes are uppercased. Here
// an unknown code given as "NOSUCH - x" is still reported, unlike in BuildReference.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildLibraryTest,
    ::testing::Values(
        LibraryCase{"typed_date", {"ENDF/B-", "2625", "201112", "VII.1"}, "3,ENDF/B-VII.1,2625,201112", {}},
        LibraryCase{"date_of_the_library",
                    {"ENDF/B- - US Evaluated Nuclear Data File (ENDF) B Library", "2625", "", "VII.1"},
                    "3,ENDF/B-VII.1,2625,201301",
                    {}},
        LibraryCase{"lower_case", {"endf/b-", "", "", ""}, "3,ENDF/B-,,201301", {}},
        LibraryCase{"unknown", {"NOSUCH", "1", "2000", ""}, std::nullopt, {"Code does not exist"}},
        LibraryCase{"unknown_item", {"NOSUCH - x", "1", "2000", ""}, std::nullopt, {"Code does not exist"}}),
    [](const ::testing::TestParamInfo<LibraryCase>& info) { return std::string(info.param.name); });

// ---- Information texts ----

struct AuthorCase {
  const char* typed;
  const char* expected;
};
class AuthorNameTest : public ::testing::TestWithParam<AuthorCase> {};
// Blanks are trimmed and each part after a '.' or '-' is title-cased, as "j.smith-jones" becomes
// "J.Smith-Jones". Empty text stays empty.
TEST_P(AuthorNameTest, TitleCases) { EXPECT_EQ(AuthorName(GetParam().typed), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(Cases, AuthorNameTest,
                         ::testing::Values(AuthorCase{"a.b.smith", "A.B.Smith"}, AuthorCase{"  A.SMITH ", "A.Smith"},
                                           AuthorCase{"j.smith-jones", "J.Smith-Jones"},
                                           AuthorCase{"", ""}));

TEST(InfoTextTest, PiecesOfTheRecord) {
  // The info pieces are trimmed or title-cased and end in a comma. ReferenceInfo joins
  // subaccession, author and reference with commas, so an empty subaccession leaves a leading
  // comma.
  EXPECT_EQ(SubaccessionInfo(" 12345002 "), "12345002,");
  EXPECT_EQ(AuthorInfo("a.smith"), "A.Smith,");
  EXPECT_EQ(ReferenceInfo("12345002", "a.smith", "J,PR/C,55,1234,1997"), "12345002,A.Smith,J,PR/C,55,1234,1997");
  EXPECT_EQ(ReferenceInfo("", "a.smith", "3,ENDF/B-VII.1,2625,201112"), ",A.Smith,3,ENDF/B-VII.1,2625,201112");
}

// ---- REL-REF ----

struct RelCodeCase {
  const char* typed;
  std::optional<std::string> expected;
  std::vector<std::string> messages;
};
class CheckRelCodeTest : public ReferenceDictionaries, public ::testing::WithParamInterface<RelCodeCase> {};
TEST_P(CheckRelCodeTest, Checks) {
  ScriptedPrompter prompter;
  // Codes are uppercased and any text after " - " is dropped. An empty or unknown plain code is
  // reported, but "Q - x" fails silently.
  EXPECT_EQ(CheckRelCode(GetParam().typed, module_.DataSet("RelRefTbl"), prompter), GetParam().expected);
  EXPECT_EQ(MessageTexts(prompter), GetParam().messages);
}
INSTANTIATE_TEST_SUITE_P(Cases, CheckRelCodeTest,
                         ::testing::Values(RelCodeCase{"C", "C", {}}, RelCodeCase{"c", "C", {}},
                                           RelCodeCase{"E - Reference used in the evaluation", "E", {}},
                                           RelCodeCase{"Q", std::nullopt, {"RELREF Code Q does not exist"}},
                                           RelCodeCase{"", std::nullopt, {"RELREF Code is empty"}},
                                           RelCodeCase{"Q - x", std::nullopt, {}}));

// The code line opens the record with "(C,", and RelRefRecord wraps code and info in one pair of
// parentheses.
TEST(RelRefRecordTest, Lines) {
  EXPECT_EQ(RelRefCodeLine("C"), "(C,");
  EXPECT_EQ(RelRefRecord("C", "12345002,A.Smith,J,PR/C,55,1234,1997"), "(C,12345002,A.Smith,J,PR/C,55,1234,1997)");
  EXPECT_EQ(RelRefRecord("E", ",A.Smith,3,ENDF/B-VII.1,2625,201112"), "(E,,A.Smith,3,ENDF/B-VII.1,2625,201112)");
}

// Subaccession and author "Add" continue the record being built.
using Lines = std::vector<std::string>;

struct PartCase {
  std::string name;
  Lines before;
  std::string part;
  Lines after;
};
class AppendReferencePartTest : public ::testing::TestWithParam<PartCase> {};
TEST_P(AppendReferencePartTest, ContinuesTheRecord) {
  // A part is appended to the last line, or starts a line when there is none. A blank part changes
  // nothing.
  EXPECT_EQ(AppendReferencePart(GetParam().before, GetParam().part), GetParam().after);
}
// When the last line already ends in ')', the part goes before that parenthesis, as in
// "(C,12345002)" plus "A.Smith," giving "(C,12345002A.Smith,)".
INSTANTIATE_TEST_SUITE_P(
    Cases, AppendReferencePartTest,
    ::testing::Values(PartCase{"empty", {}, "12345002,", {"12345002,"}},
                      PartCase{"relation_code", {"(C,"}, "12345002,", {"(C,12345002,"}},
                      PartCase{"monitor_heading", {"((MONIT)"}, "12345002,", {"((MONIT)12345002,"}},
                      PartCase{"heading_then_author", {"((MONIT)12345002,"}, "A.Smith,", {"((MONIT)12345002,A.Smith,"}},
                      PartCase{"closed_record", {"(C,12345002)"}, "A.Smith,", {"(C,12345002A.Smith,)"}},
                      PartCase{"blank_part", {"(C,"}, "  ", {"(C,"}}),
    [](const auto& info) { return info.param.name; });

// ---- MONIT-REF ----

TEST_F(ReferenceDictionaries, MonitorHeadingsAreDataOfTypeOneWithoutErrors) {
  Dataset& headings = module_.DataSet("HdTbl");
  // The names must contain no "ERR", at least one must begin "MONIT " followed by more text, and
  // HdTbl must not be left filtered after the call.
  const std::vector<std::string> names = MonitorHeadingNames(headings);
  EXPECT_FALSE(headings.Filtered());
  ASSERT_FALSE(names.empty());
  bool monit = false;
  for (const std::string& name : names) {
    EXPECT_EQ(name.find("ERR"), std::string::npos) << name;
    if (name.starts_with("MONIT ")) monit = true;
  }
  EXPECT_TRUE(monit);
}

struct HeadingCase {
  const char* typed;
  std::optional<std::string> expected;
  std::vector<std::string> messages;
};
class CheckHeadingTest : public ReferenceDictionaries, public ::testing::WithParamInterface<HeadingCase> {};
TEST_P(CheckHeadingTest, Checks) {
  ScriptedPrompter prompter;
  // Headings are uppercased and text after " - " is dropped. An unknown plain heading is reported
  // by name, while "NOSUCH - x" fails silently.
  EXPECT_EQ(CheckHeading(GetParam().typed, module_.DataSet("HdTbl"), prompter), GetParam().expected);
  EXPECT_EQ(MessageTexts(prompter), GetParam().messages);
}
INSTANTIATE_TEST_SUITE_P(Cases, CheckHeadingTest,
                         ::testing::Values(HeadingCase{"monit", "MONIT", {}},
                                           HeadingCase{"MONIT - Normalization value", "MONIT", {}},
                                           HeadingCase{"NOSUCH", std::nullopt, {"Code NOSUCH does not exist"}},
                                           HeadingCase{"NOSUCH - x", std::nullopt, {}}));

TEST(MonitRefRecordTest, Lines) {
  // A heading opens the record with two parentheses, as in "((MONIT)". Without a heading the
  // record starts with a single "(" directly followed by the info.
  EXPECT_EQ(MonitRefHeadingLine("MONIT"), "((MONIT)");
  EXPECT_EQ(MonitRefRecord(std::string("MONIT"), "12345002,A.Smith,J,PR/C,55,1234,1997"),
            "((MONIT)12345002,A.Smith,J,PR/C,55,1234,1997)");
  EXPECT_EQ(MonitRefRecord(std::nullopt, ",A.Smith,T,Smith,1997"), "(,A.Smith,T,Smith,1997)");
}

}  // namespace
}  // namespace quillet
