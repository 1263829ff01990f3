// The code frame's rules over the real EXFOR dictionaries (imported once into a temporary store):
// reading the code of a list line, the status question, the codes the buttons insert, the
// ERR-ANALYS strings, FACILITY's institute list and the table of the coded dialogs.
#include "editors/code_frame.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/keyword_codes.h"
#include "core/memory_lines.h"
#include "core/structure.h"
#include "dictionary/archive_import.h"
#include "dictionary/data_module.h"
#include "testing/real_archive.h"
#include "editors/free_text.h"

namespace quillet {
namespace {

// Reads the QUILLET_SHARED_DIR environment variable when it is set and not empty, and otherwise
// falls back to the compile-time QUILLET_SHARED_DIR macro. The real-entry test reads its EXFOR
// entry files from the exfor/entries folder under this directory.
std::filesystem::path SharedDir() {
  const char* shared = std::getenv("QUILLET_SHARED_DIR");
  return shared != nullptr && *shared != '\0' ? shared : QUILLET_SHARED_DIR;
}

// The archive directory is where the keyword dictionary DICT_ARC_NEW.002 is read from, so the
// structure parser in these tests sees the real keyword codes.
std::filesystem::path ArchiveDir() { return testing::RealArchiveDir(); }

// Reads the whole file in binary mode, so line ends stay as stored. A file that cannot be opened
// yields an empty string rather than an error, which is why the real-entry test asserts that the
// text is not empty before parsing it.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A fresh data module on the real store for each test (filters and options as at start).
class WithDictionaries : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for every test. Changes a test makes, such as ExtinctUse or a
  // dataset filter, therefore never carry into the next test. The import is checked first because
  // a failed ASSERT in SetUp ends the test before the module is opened.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(testing::RealImportReport().ok) << testing::RealImportReport().error;
    ASSERT_TRUE(module_.DataModuleCreate(testing::RealStorePath(), &error)) << error;
  }
  // The data module on the real store. Its datasets are reached by table name through DataSet or
  // FindDataSet.
  TDtMd module_;
};

// Keeps only the message texts, in the order the prompter received them, so cases can compare them
// with plain string vectors. Kind and cancel flags are checked separately where they matter.
std::vector<std::string> MessageTexts(const ScriptedPrompter& prompter) {
  std::vector<std::string> texts;
  for (const auto& message : prompter.Messages()) texts.push_back(message.text);
  return texts;
}

// ---------------------------------------------------------------------------------------------
// ExtractCode

struct ExtractCase {
  // Becomes the test-name suffix through the instantiation's name generator, so it must stay a
  // valid identifier and be unique among the cases.
  const char* name;
  // The table name handed to module_.DataSet, such as DtctTbl, InstTbl, ErrAnlTbl or FacilTbl.
  const char* dataset;
  std::string listText;
  // When false, an unknown code must produce no message at all. When true, it must produce exactly
  // "Code does not exist".
  bool reportMissing;
  std::optional<std::string> code;  // nullopt: not found
  // The messages expected, in order; an empty vector means the prompter must not be used.
  std::vector<std::string> messages;
};

// Mixes the dictionary fixture with value parameters so every case gets its own fresh module.
class ExtractCodeTest : public WithDictionaries, public ::testing::WithParamInterface<ExtractCase> {};

TEST_P(ExtractCodeTest, ReadsTheCodeOfTheListTextAndLooksItUp) {
  const ExtractCase& c = GetParam();
  Dataset& dataset = module_.DataSet(c.dataset);
  ScriptedPrompter prompter;
  // The found code is compared with an optional: nullopt stands for "not found", and it covers
  // both a missing code and empty text.
  const std::optional<std::string> code = ExtractCode(c.listText, dataset, c.reportMissing, prompter);
  EXPECT_EQ(code, c.code);
  EXPECT_EQ(MessageTexts(prompter), c.messages);
  // The dataset's cursor is checked only on success, because callers read the current row right
  // after a successful lookup, for instance to ask about its status.
  if (code) {
    EXPECT_EQ(dataset.FieldByName("Code"), *code) << "the cursor stands on the code's row";
  }
}

// Shared message expectations: no message at all, or the single "Code does not exist".
const std::vector<std::string> kNoMessage;
const std::vector<std::string> kMissing = {"Code does not exist"};

// Each case is a traced input. "scin" and "  Scin  " are trimmed and upper-cased to SCIN. In "SCIN
// - Scintillation detector" the part before " - " is used as it stands, so "scin - ..." is not
// found and is reported. Empty text counts as a missing code. Inner blanks survive, as in "2FR
// SAC". In ErrAnlTbl, "EN" is expected to be missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractCodeTest,
    ::testing::Values(
        ExtractCase{"BareLowerCaseCodeIsUpperCased", "DtctTbl", "scin", true, "SCIN", kNoMessage},
        ExtractCase{"BlanksAroundABareCode", "DtctTbl", "  Scin  ", true, "SCIN", kNoMessage},
        ExtractCase{"ListItemGivesTheCodeBeforeTheDash", "DtctTbl", "SCIN - Scintillation detector", true, "SCIN",
                    kNoMessage},
        ExtractCase{"CodeBeforeTheDashIsNotUpperCased", "DtctTbl", "scin - Scintillation detector", true,
                    std::nullopt, kMissing},
        ExtractCase{"UnknownCodeReported", "DtctTbl", "NOSUCH", true, std::nullopt, kMissing},
        ExtractCase{"UnknownCodeSilentWithoutReporting", "DtctTbl", "NOSUCH", false, std::nullopt, kNoMessage},
        ExtractCase{"EmptyTextIsNoCode", "DtctTbl", "", true, std::nullopt, kMissing},
        ExtractCase{"InstituteCodeWithInnerBlank", "InstTbl", "2FR SAC - CEA/Saclay", true, "2FR SAC", kNoMessage},
        ExtractCase{"InstituteTypedInLowerCase", "InstTbl", "1usabnl", true, "1USABNL", kNoMessage},
        ExtractCase{"ErrAnalysHeading", "ErrAnlTbl", "err-1", true, "ERR-1", kNoMessage},
        ExtractCase{"HeadingWithoutErrIsNotAnErrAnalysCode", "ErrAnlTbl", "EN", true, std::nullopt, kMissing},
        ExtractCase{"FacilityListedUnfiltered", "FacilTbl", "cyclo", true, "CYCLO", kNoMessage}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// StatusAllowsInsert

struct StatusCase {
  // The status text as stored. Surrounding blanks are allowed, since " TRA " must pass like "TRA".
  const char* status;
  // Scripted answers, used in order, one for each question the status check asks. Passing statuses
  // get none.
  std::deque<DialogResult> answers;
  // The result expected from StatusAllowsInsert: true when the status passes or the answer is Yes.
  bool allowed;
  std::vector<std::string> messages;
};

// No dictionary fixture is needed here: the status check is driven by the status text and the
// prompter alone.
class StatusAllowsInsertTest : public ::testing::TestWithParam<StatusCase> {};

// Besides the result and the texts, every question must be a Confirm offering only Yes and No,
// with no Cancel button.
TEST_P(StatusAllowsInsertTest, AsksForEveryStatusButPreliminaryAndTransmitted) {
  const StatusCase& c = GetParam();
  ScriptedPrompter prompter(c.answers);
  EXPECT_EQ(StatusAllowsInsert(c.status, prompter), c.allowed);
  EXPECT_EQ(MessageTexts(prompter), c.messages);
  for (const auto& message : prompter.Messages()) {
    EXPECT_EQ(message.kind, ScriptedPrompter::Kind::Confirm);
    EXPECT_FALSE(message.withCancel);
  }
}

// Statuses EXT, OBS, CIN, INT and PRO each ask their own fixed sentence ending in "Continue to
// insert?". TRA and PRE pass without a question, and so does " TRA " once trimmed. A Yes answer
// allows the insert; a No answer refuses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusAllowsInsertTest,
    ::testing::Values(
        StatusCase{"TRA", {}, true, {}}, StatusCase{"PRE", {}, true, {}}, StatusCase{" TRA ", {}, true, {}},
        StatusCase{"EXT",
                   {DialogResult::Yes},
                   true,
                   {"Code is no longer applied, but valid for older data sets. Continue to insert?"}},
        StatusCase{"OBS",
                   {DialogResult::No},
                   false,
                   {"Code not to be used on EXFOR exchange file. Continue to insert?"}},
        StatusCase{"CIN", {DialogResult::Yes}, true, {"Code is used only by CINDA. Continue to insert?"}},
        StatusCase{"INT", {DialogResult::No}, false, {"Code is used only by KALVER System. Continue to insert?"}},
        StatusCase{"PRO", {DialogResult::Yes}, true, {"Code is not yet approved. Continue to insert?"}}));

// ---------------------------------------------------------------------------------------------
// The buttons of the code frame: CodeToInsert, then the free-text frame's operation

TEST_F(WithDictionaries, ExtinctCodeIsOfferedAndAskedAboutWithItsDescription) {
  // 2FR AAA is extinct; with "Extinct Use" on (the default) the institute list holds it.
  Dataset& institutes = module_.DataSet("InstTbl");
  // One Yes answer is scripted for the single status question an extinct code raises.
  ScriptedPrompter prompter({DialogResult::Yes});
  // A list item yields the code before " - ", and the extinct status is asked about before that
  // code is returned.
  EXPECT_EQ(CodeToInsert("2FR AAA - Groupement Atomique Alsacienne Atlantique", institutes, prompter), "2FR AAA");
  EXPECT_EQ(MessageTexts(prompter),
            std::vector<std::string>{"Code is no longer applied, but valid for older data sets. Continue to insert?"});

  // The bare lower-case "2fr aaa" finds the same row. Answering No makes CodeToInsert give
  // nothing, after exactly one question.
  ScriptedPrompter refusing({DialogResult::No});
  EXPECT_EQ(CodeToInsert("2fr aaa", institutes, refusing), std::nullopt);
  EXPECT_EQ(refusing.Messages().size(), 1u);
}

// Both switches are set: ExtinctUse off, and the institute dataset's filter on. With both, the
// extinct row is hidden from the lookup and the code is reported as missing.
TEST_F(WithDictionaries, ExtinctCodeIsUnknownWithExtinctUseOff) {
  module_.ExtinctUse = false;
  Dataset& institutes = module_.DataSet("InstTbl");
  institutes.SetFiltered(true);
  ScriptedPrompter prompter;
  EXPECT_EQ(CodeToInsert("2FR AAA", institutes, prompter), std::nullopt);
  EXPECT_EQ(MessageTexts(prompter), kMissing);
}

// A bare lower-case code goes through the lookup upper-cased. AddCodeLine then writes it as a new
// line wrapped in parentheses.
TEST_F(WithDictionaries, NewCodeWithABareLowerCaseCode) {
  ScriptedPrompter prompter;
  TextLines lines;
  const auto code = CodeToInsert("scin", module_.DataSet("DtctTbl"), prompter);
  ASSERT_TRUE(code);
  AddCodeLine(lines, *code, prompter);
  EXPECT_EQ(lines, TextLines{"(SCIN)"});
  EXPECT_TRUE(prompter.Messages().empty());
}

// A frame state (its lines and caret offset), the list text to insert, and the lines expected
// afterwards.
struct AddToStringCase {
  const char* name;
  FrameText text;
  std::string listText;
  TextLines expected;
};

class AddToStringTest : public WithDictionaries, public ::testing::WithParamInterface<AddToStringCase> {};

// Runs the same path as the "Add to string" button: look the code up in DtctTbl, then join it to
// the parenthesised group of the line the caret stands in.
TEST_P(AddToStringTest, PutsTheCodeIntoTheCaretLinesGroup) {
  const AddToStringCase& c = GetParam();
  ScriptedPrompter prompter;
  FrameText text = c.text;
  const auto code = CodeToInsert(c.listText, module_.DataSet("DtctTbl"), prompter);
  ASSERT_TRUE(code);
  AddCodeToGroup(text, *code, prompter);
  EXPECT_EQ(text.lines, c.expected);
  EXPECT_TRUE(prompter.Messages().empty());
}

// When the caret's line holds no group, as in "free text", the code is not merged. It is added as
// a new line "(GELI)". With caret 3 inside "(SCIN)", the code joins that first group.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddToStringTest,
    ::testing::Values(
        AddToStringCase{"ListItemIntoAnEmptyFrame", {{}, 0}, "SCIN - Scintillation detector", {"(SCIN)"}},
        // "(SCIN)" + line break = 8 characters: the caret at offset 12 stands inside the second line.
        AddToStringCase{"CaretOnTheSecondCodeLine",
                        {{"(SCIN)", "(NAICR) crystal"}, 12},
                        "GELI",
                        {"(SCIN)", "(NAICR,GELI) crystal"}},
        AddToStringCase{"CaretOnTheFirstCodeLine", {{"(SCIN)", "(NAICR)"}, 3}, "GELI", {"(SCIN,GELI)", "(NAICR)"}},
        AddToStringCase{"NoGroupYet", {{"free text"}, 4}, "GELI", {"free text", "(GELI)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Mirrors a user pressing "New Code" for BNL and then "Add to string" for Saclay. Each
// CodeToInsert result is dereferenced directly, so both lookups must succeed.
TEST_F(WithDictionaries, InstitutesNewCodeThenAddToString) {
  Dataset& institutes = module_.DataSet("InstTbl");
  ScriptedPrompter prompter;
  FrameText text;
  AddCodeLine(text.lines, *CodeToInsert("1USABNL - Brookhaven National Laboratory, Upton, NY", institutes, prompter),
              prompter);
  // Offset 3 lies inside "(1USABNL)", so Saclay joins that group after a comma instead of opening
  // a new line.
  text.caret = 3;
  AddCodeToGroup(text, *CodeToInsert("2FR SAC - CEA/Saclay", institutes, prompter), prompter);
  EXPECT_EQ(text.lines, TextLines{"(1USABNL,2FR SAC)"});
  EXPECT_TRUE(prompter.Messages().empty());
}

// "2FRSAC" lacks the inner blank of the stored code "2FR SAC", so it is not found and only the
// missing-code message appears.
TEST_F(WithDictionaries, UnknownCodeInsertsNothing) {
  ScriptedPrompter prompter;
  EXPECT_EQ(CodeToInsert("2FRSAC", module_.DataSet("InstTbl"), prompter), std::nullopt);
  EXPECT_EQ(MessageTexts(prompter), kMissing);
}

// ---------------------------------------------------------------------------------------------
// Search

TEST_F(WithDictionaries, SearchNarrowsByTheTextUnlessItNamesACode) {
  Dataset& detectors = module_.DataSet("DtctTbl");
  EXPECT_EQ(SearchFilterText("SCIN - Scintillation detector", detectors), "");
  EXPECT_EQ(SearchFilterText("scin", detectors), "");
  EXPECT_EQ(SearchFilterText("germanium", detectors), "germanium");
  EXPECT_EQ(SearchFilterText("", detectors), "");
}

// ---------------------------------------------------------------------------------------------
// ERR-ANALYS

struct ErrRecordCase {
  // The three value fields as typed, the full record expected, and whether the "values absent"
  // warning must appear.
  const char* name;
  std::string minimum, maximum, correlation;
  std::string expected;
  bool valuesAbsent;
};

class ErrAnalysRecordTest : public ::testing::TestWithParam<ErrRecordCase> {};

// The code is fixed at ERR-1. When valuesAbsent is set, exactly one Inform message with the fixed
// warning text is expected; otherwise there must be none.
TEST_P(ErrAnalysRecordTest, BuildsTheLineOfNewRecord) {
  const ErrRecordCase& c = GetParam();
  ScriptedPrompter prompter;
  EXPECT_EQ(ErrAnalysRecord("ERR-1", c.minimum, c.maximum, c.correlation, prompter), c.expected);
  if (c.valuesAbsent) {
    ASSERT_EQ(prompter.Messages().size(), 1u);
    EXPECT_EQ(prompter.Messages()[0].kind, ScriptedPrompter::Kind::Inform);
    EXPECT_EQ(prompter.Messages()[0].text, "Attention: Error Values are abcent");
  } else {
    EXPECT_TRUE(prompter.Messages().empty());
  }
}

// Worked cases. Whole numbers get a trailing point ("1" becomes "1.", "5" becomes "5."), while
// values that already have a point stay as typed ("0.5", "1.E-3"). Blanks are trimmed. An empty
// middle field is kept as ",," when a later one follows, and trailing empty fields are left out. A
// correlation without any error value is dropped and triggers the warning, giving "(ERR-1)".
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrAnalysRecordTest,
    ::testing::Values(ErrRecordCase{"CodeOnly", "", "", "", "(ERR-1)", false},
                      ErrRecordCase{"Minimum", "0.5", "", "", "(ERR-1,0.5)", false},
                      ErrRecordCase{"MinimumAndMaximum", "0.5", "1", "", "(ERR-1,0.5,1.)", false},
                      ErrRecordCase{"MaximumOnly", "", "2", "", "(ERR-1,,2.)", false},
                      ErrRecordCase{"MinimumAndCorrelation", "0.5", "", "0.3", "(ERR-1,0.5,,0.3)", false},
                      ErrRecordCase{"AllThree", "0.5", "1", "0.3", "(ERR-1,0.5,1.,0.3)", false},
                      ErrRecordCase{"CorrelationOnlyIsDropped", "", "", "0.3", "(ERR-1)", true},
                      ErrRecordCase{"WholeNumbersGetAPoint", "5", "7", "1", "(ERR-1,5.,7.,1.)", false},
                      ErrRecordCase{"BlanksAroundValues", " 0.5 ", "  ", " 2 ", "(ERR-1,0.5,,2.)", false},
                      ErrRecordCase{"ExponentKeepsItsPoint", "1.E-3", "", "", "(ERR-1,1.E-3)", false}),
    [](const auto& info) { return std::string(info.param.name); });

// One value field, whether it is the correlation coefficient, and the exact text its button
// inserts.
struct ErrValueCase {
  std::string value;
  bool correlation;
  std::string inserted;
};

class ErrValueInsertionTest : public ::testing::TestWithParam<ErrValueCase> {};

TEST_P(ErrValueInsertionTest, CommaValueAndForTheCoefficientTheClosingParenthesis) {
  const ErrValueCase& c = GetParam();
  EXPECT_EQ(ErrValueInsertion(c.value, c.correlation), c.inserted);
}

// Every value button inserts "," plus the value, with a point added to whole numbers. The
// correlation button also closes the record with ")". An empty value still inserts its comma, so
// field positions are kept.
INSTANTIATE_TEST_SUITE_P(Cases, ErrValueInsertionTest,
                         ::testing::Values(ErrValueCase{"5", false, ",5."}, ErrValueCase{"0.5", false, ",0.5"},
                                           ErrValueCase{"", false, ","}, ErrValueCase{"0.3", true, ",0.3)"},
                                           ErrValueCase{"1", true, ",1.)"}, ErrValueCase{"", true, ",)"}));

// The value buttons build the same line piece by piece after "Add" opened "(" + code.
TEST(ErrAnalysPieces, AddThenValueButtonsBuildTheRecord) {
  FrameText text;
  AddLine(text.lines, "(ERR-1");
  // Offset 6 is the end of "(ERR-1", so the first piece is appended. Each insertion must leave the
  // caret after its text for the next piece to follow it.
  text.caret = 6;
  InsertAtCursor(text, ErrValueInsertion("0.5", false));
  InsertAtCursor(text, ErrValueInsertion("1", false));
  EXPECT_EQ(text.lines, TextLines{"(ERR-1,0.5,1."});
  // The coefficient closes the record: "(ERR-1,0.5,1." plus ",0.3)" gives "(ERR-1,0.5,1.,0.3)".
  InsertAtCursor(text, ErrValueInsertion("0.3", true));
  EXPECT_EQ(text.lines, TextLines{"(ERR-1,0.5,1.,0.3)"});
}

// ---------------------------------------------------------------------------------------------
// FACILITY: the institutes of the first subentry

struct InstituteTextCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> codes;
};

class InstituteCodesOfTextTest : public ::testing::TestWithParam<InstituteTextCase> {};

// Only the first parenthesised group counts, and it may run over several records.
TEST_P(InstituteCodesOfTextTest, TextBetweenTheFirstParenthesesSplitAtCommas) {
  const InstituteTextCase& c = GetParam();
  EXPECT_EQ(InstituteCodesOfText(c.lines), c.codes);
}

// Codes are split at commas and trimmed, and empty pieces are dropped. A record break right after
// a comma joins with nothing, but a break inside a code rejoins it with a blank: "2FR" and "SAC"
// give "2FR SAC". An unclosed group runs to the end of the lines. Lines without "(" give no codes.
INSTANTIATE_TEST_SUITE_P(
    Cases, InstituteCodesOfTextTest,
    ::testing::Values(
        InstituteTextCase{"One", {" (1USABNL)"}, {"1USABNL"}},
        InstituteTextCase{"Two", {" (1USABNL,2FR SAC)"}, {"1USABNL", "2FR SAC"}},
        InstituteTextCase{"BlanksAfterCommas", {" (1USABNL, 2FR SAC ,3JPNKYU)"}, {"1USABNL", "2FR SAC", "3JPNKYU"}},
        InstituteTextCase{"GroupOverTwoRecords", {" (1USABNL,2FR SAC,", "3JPNKYU)"}, {"1USABNL", "2FR SAC", "3JPNKYU"}},
        InstituteTextCase{"CodeBrokenAtItsBlank", {" (1USABNL,2FR", "SAC)"}, {"1USABNL", "2FR SAC"}},
        InstituteTextCase{"OnlyTheFirstGroup", {" (3AULAUA)", "(1USAORL) Last author's address."}, {"3AULAUA"}},
        InstituteTextCase{"TextAfterTheGroup", {" (2FR SAC)   CEA DAPNIA/SPhN"}, {"2FR SAC"}},
        InstituteTextCase{"EmptyPiecesLeftOut", {" (1USABNL,,2FR SAC,)"}, {"1USABNL", "2FR SAC"}},
        InstituteTextCase{"UnclosedGroupToTheEnd", {" (1USABNL,2FR SAC"}, {"1USABNL", "2FR SAC"}},
        InstituteTextCase{"NoParenthesis", {" 1USABNL"}, {}}, InstituteTextCase{"NoLines", {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Reads and parses the archive dictionary again on every call; ParseStructure needs these codes to
// recognise the keywords.
KeywordCodes RealKeywords() { return ReadArchiveDictionaryCodes(ReadFile(ArchiveDir() / "DICT_ARC_NEW.002")); }

// Builds a minimal two-subentry entry: subentry 12345001 holds firstBib inside its BIB section,
// and subentry 12345002 holds secondBib. Both sections end with ENDBIB and NOCOMMON, and the
// second ends with NODATA.
std::vector<std::string> Entry(const std::vector<std::string>& firstBib, const std::vector<std::string>& secondBib) {
  std::vector<std::string> lines = {"ENTRY            12345   20260101", "SUBENT        12345001   20260101",
                                    "BIB                  2          2"};
  lines.insert(lines.end(), firstBib.begin(), firstBib.end());
  lines.insert(lines.end(), {"ENDBIB", "NOCOMMON", "ENDSUBENT", "SUBENT        12345002   20260101", "BIB"});
  lines.insert(lines.end(), secondBib.begin(), secondBib.end());
  lines.insert(lines.end(), {"ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"});
  return lines;
}

struct FirstSubentryCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> codes;
  bool namedOnly;
};

class FirstSubentryInstitutesTest : public ::testing::TestWithParam<FirstSubentryCase> {};

// The codes are taken from the INSTITUTE keyword of the first subentry only.
// ListNamedInstitutesOnly is expected to be true from two codes on and false for zero or one.
TEST_P(FirstSubentryInstitutesTest, ListsTheNamedInstitutesOnlyFromTwoOn) {
  const FirstSubentryCase& c = GetParam();
  const MemoryLines lines(c.lines);
  const std::vector<TSubent> subentries = ParseStructure(lines, RealKeywords());
  const std::vector<std::string> codes = FirstSubentryInstituteCodes(lines, subentries);
  EXPECT_EQ(codes, c.codes);
  EXPECT_EQ(ListNamedInstitutesOnly(codes), c.namedOnly);
}

// The institute record with trailing digits shows that columns beyond the text do not leak into
// the codes. A group spread over two records is still read whole. Institutes in the second
// subentry are ignored. Text that parses to no subentry gives no codes.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstSubentryInstitutesTest,
    ::testing::Values(
        FirstSubentryCase{"OneInstitute",
                          Entry({"TITLE      Something", "INSTITUTE  (1USABNL)"}, {"FACILITY   (CYCLO)"}),
                          {"1USABNL"},
                          false},
        FirstSubentryCase{"TwoInstitutes",
                          Entry({"INSTITUTE  (1USABNL,2FR SAC)                                      1234500100003"},
                                {}),
                          {"1USABNL", "2FR SAC"},
                          true},
        FirstSubentryCase{"ThreeOverTwoRecords",
                          Entry({"INSTITUTE  (1USABNL,2FR SAC,", "           3JPNKYU)", "TITLE      t"}, {}),
                          {"1USABNL", "2FR SAC", "3JPNKYU"},
                          true},
        FirstSubentryCase{"TheSecondSubentrysInstitutesDoNotCount",
                          Entry({"TITLE      t"}, {"INSTITUTE  (1USABNL,2FR SAC)"}),
                          {},
                          false},
        FirstSubentryCase{"NoSubentry", {"just text"}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Real entries: 11839 names two institutes in one group, 30330 one institute in each of two
// groups, 23085 one institute followed by an address.
struct RealEntryCase {
  const char* file;
  std::vector<std::string> codes;
};

class RealEntryInstitutesTest : public ::testing::TestWithParam<RealEntryCase> {};

// Real entries exercise the same path on stored files. FromText splits the file's text into lines
// before the structure is parsed.
TEST_P(RealEntryInstitutesTest, FirstSubentryInstitutes) {
  const RealEntryCase& c = GetParam();
  const std::string text = ReadFile(SharedDir() / "exfor" / "entries" / c.file);
  ASSERT_FALSE(text.empty()) << c.file;
  const MemoryLines lines = MemoryLines::FromText(text);
  EXPECT_EQ(FirstSubentryInstituteCodes(lines, ParseStructure(lines, RealKeywords())), c.codes);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealEntryInstitutesTest,
                         ::testing::Values(RealEntryCase{"11839.txt", {"1USACHI", "1USAANL"}},
                                           RealEntryCase{"30330.txt", {"3AULAUA"}},
                                           RealEntryCase{"23085.txt", {"2FR SAC"}}));

struct InstituteAddCase {
  const char* name;
  std::string listText;
  std::optional<std::string> code;
  std::vector<std::string> messages;
};

class ExtractInstituteCodeTest : public WithDictionaries, public ::testing::WithParamInterface<InstituteAddCase> {};

// The lookup used by FACILITY's institute list. A list item (text with " - ") that is unknown is
// passed over silently. Only a bare typed code that is unknown gets the institute-specific
// message.
TEST_P(ExtractInstituteCodeTest, ReportsOnlyABareUnknownCode) {
  const InstituteAddCase& c = GetParam();
  ScriptedPrompter prompter;
  EXPECT_EQ(ExtractInstituteCode(c.listText, module_.DataSet("InstTbl"), prompter), c.code);
  EXPECT_EQ(MessageTexts(prompter), c.messages);
}

// Its wording differs from the general "Code does not exist" of ExtractCode.
const std::vector<std::string> kInstituteMissing = {"Institute code does not exist"};

// Bare codes are trimmed and upper-cased (" 1usabnl " gives 1USABNL). "2FR SAC" is found as a bare
// code. The unknown list item "9XXXXXX - Nowhere" yields nullopt with no message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractInstituteCodeTest,
    ::testing::Values(
        InstituteAddCase{"ListItem", "1USABNL - Brookhaven National Laboratory, Upton, NY", "1USABNL", {}},
        InstituteAddCase{"BareCodeOfTheNamedList", "2FR SAC", "2FR SAC", {}},
        InstituteAddCase{"BareCodeInLowerCase", " 1usabnl ", "1USABNL", {}},
        InstituteAddCase{"UnknownBareCodeReported", "2FRSAC", std::nullopt, kInstituteMissing},
        InstituteAddCase{"UnknownItemSilent", "9XXXXXX - Nowhere", std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// The coded dialogs

TEST_F(WithDictionaries, EveryCodedDialogReadsItsDictionary) {
  // kCodedKeywordDialogs lists the table dialogs; FACILITY and ERR-ANALYS are separate constants
  // and are added so every coded dialog is checked.
  std::vector<CodedKeywordDialog> dialogs(kCodedKeywordDialogs.begin(), kCodedKeywordDialogs.end());
  dialogs.push_back(kFacilityDialog);
  dialogs.push_back(kErrAnalysDialog);
  for (const CodedKeywordDialog& dialog : dialogs) {
    SCOPED_TRACE(std::string(dialog.keyword));
    Dataset* dataset = module_.FindDataSet(dialog.dataset);
    ASSERT_NE(dataset, nullptr);
    // The expected table name is "Dictionary" plus the dictionary number padded to three digits: 4
    // gives "Dictionary004", 207 gives "Dictionary207".
    char table[16];
    std::snprintf(table, sizeof table, "Dictionary%03d", dialog.dictionary);
    EXPECT_EQ(dataset->Definition().table, table);
    // Each dataset must already be open and hold rows once the module is created, without any
    // dialog opening it.
    EXPECT_TRUE(dataset->Active()) << "opened at start";
    EXPECT_GT(dataset->RecordCount(), 0);
  }
}

struct CaptionCase {
  std::string keyword;
  std::string newCaption;
  std::string newLexfor, newProgram;
  std::string editCaption;
  std::string editLexfor, editProgram;
};

class CodedDialogTextTest : public ::testing::TestWithParam<CaptionCase> {};

// The new-input text comes from the dialog's table entry, while the edit text is derived from the
// keyword alone. The two can differ: for INC-SOURCE, new input uses topics "Inc_Source1" and
// "Overview", whereas editing uses "Inc-source1" and "Inc-source".
TEST_P(CodedDialogTextTest, NewInputFromTheTableEditFromTheKeyword) {
  const CaptionCase& c = GetParam();
  const CodedKeywordDialog* dialog = FindCodedKeywordDialog(c.keyword);
  ASSERT_NE(dialog, nullptr);
  const DialogText fresh = CodedNewDialogText(*dialog);
  EXPECT_EQ(fresh.caption, c.newCaption);
  EXPECT_EQ(fresh.lexforTopic, c.newLexfor);
  EXPECT_EQ(fresh.programTopic, c.newProgram);
  const DialogText edit = CodedEditDialogText(c.keyword);
  EXPECT_EQ(edit.caption, c.editCaption);
  EXPECT_EQ(edit.lexforTopic, c.editLexfor);
  EXPECT_EQ(edit.programTopic, c.editProgram);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodedDialogTextTest,
    ::testing::Values(
        CaptionCase{"INSTITUTE", "Laboratory, institute or university input", "Institute1", "Institute",
                    "Institute edit", "Institute1", "Institute"},
        CaptionCase{"INC-SOURCE", "Incident-projectile source", "Inc_Source1", "Overview", "Inc-source edit",
                    "Inc-source1", "Inc-source"},
        CaptionCase{"ADD-RES", "Additional results obtained in experiment", "Add_Res1", "Add-Res", "Add-res edit",
                    "Add-res1", "Add-res"},
        CaptionCase{"RESULT", "Description of Commonly Used Quantities in Reaction", "Result1", "Result",
                    "Result edit", "Result1", "Result"}));

// FindCodedKeywordDialog searches only the table dialogs. FACILITY and ERR-ANALYS have their own
// constants and are not found. Lookup is by the exact upper-case keyword, so "institute", "TITLE"
// and the empty string all give nullptr.
TEST(CodedDialogs, OnlyTheSevenKeywordsOfTheCodedDialog) {
  for (const char* keyword : {"DETECTOR", "METHOD", "ANALYSIS"}) EXPECT_NE(FindCodedKeywordDialog(keyword), nullptr);
  for (const char* keyword : {"FACILITY", "ERR-ANALYS", "TITLE", "institute", ""})
    EXPECT_EQ(FindCodedKeywordDialog(keyword), nullptr) << keyword;
}

}  // namespace
}  // namespace quillet
