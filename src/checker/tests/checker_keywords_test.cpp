// The rules of keywords and units that depend on the dictionaries, on a small entry made for the
// purpose and checked with the store of the real archive: which keywords a subentry must have and
// what a keyword without text means (Dictionary 2's flags), and the unit of a quantity as its
// general modifiers (Dictionary 34) leave it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checker/diagnostics.h"
#include "core/records.h"
#include "dictionary/dictionary_store.h"
#include "testing/real_archive.h"

namespace quillet {
namespace {

using Lines = std::vector<std::string>;

// Builds a system identifier record: the word padded to 11 columns, then N1 and N2 each
// right-adjusted in a field of 11 columns, so Record("BIB", "6", "6") puts the first 6 in column
// 22 and the second in column 33.
std::string Record(const std::string& word, const std::string& n1, const std::string& n2 = "") {
  return PadRightTo(word, 11, true) + PadLeftTo(n1, ' ', 11) + PadLeftTo(n2, ' ', 11);
}

// Vector index is record number minus one, so a case's l[4] is record 5 (AUTHOR). The counts agree
// with the records: BIB 6 6 has six one-record keywords, each ENDSUBENT 9 counts the records from
// BIB to the record before ENDSUBENT (3-11 and 14-22), DATA 2 1 is two fields and one row, and
// ENDDATA 3 counts records 19-21.
Lines CodedEntry() {
  return {
      Record("ENTRY", "12345", "20240101"),         // 1
      Record("SUBENT", "12345001", "20240101"),     // 2
      Record("BIB", "6", "6"),                      // 3
      "TITLE      A test",                          // 4
      "AUTHOR     (A.B.Smith)",                     // 5
      "INSTITUTE  (1USABNL)",                       // 6
      "REFERENCE  (J,PR/C,49,2549,199405)",         // 7
      "METHOD     (ACTIV)",                         // 8
      "HISTORY    (20240101C)",                     // 9
      Record("ENDBIB", "6", "0"),                   // 10
      Record("NOCOMMON", "0", "0"),                 // 11
      Record("ENDSUBENT", "9", "0"),                // 12
      Record("SUBENT", "12345002", "20240101"),     // 13
      Record("BIB", "1", "1"),                      // 14
      "REACTION   (26-FE-56(N,G)26-FE-57,,SIG)",    // 15
      Record("ENDBIB", "1", "0"),                   // 16
      Record("NOCOMMON", "0", "0"),                 // 17
      Record("DATA", "2", "1"),                     // 18
      "EN         DATA",                            // 19
      "MEV        MB",                              // 20
      " 1.5        0.1",                            // 21
      Record("ENDDATA", "3", "0"),                  // 22
      Record("ENDSUBENT", "9", "0"),                // 23
      Record("ENDENTRY", "2", "0"),                 // 24
  };
}

// Writes one line per finding, with any severity other than Error shown as a warning, so an empty
// result means nothing at all was found and a comparison with "" also fails on warnings.
std::string Describe(const std::vector<Diagnostic>& found) {
  std::string text;
  for (const Diagnostic& d : found)
    text += std::to_string(d.line) + ":" + std::to_string(d.column) +
            (d.severity == Severity::Error ? " error: " : " warning: ") + d.message + "\n";
  return text;
}

// The store is opened once per suite and released into a raw pointer that TearDownTestSuite
// deletes after the checker built on it. The parameterized suites below derive from this fixture,
// so each of them runs SetUpTestSuite and TearDownTestSuite again on these same shared pointers.
class CheckerKeywordsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    store_ = DictionaryStore::OpenReadOnly(testing::RealStorePath(), &error).release();
    // A store that cannot be opened prints the error text OpenReadOnly filled in and returns
    // before the checker is made, leaving checker_ null.
    ASSERT_NE(store_, nullptr) << error;
    checker_ = new Checker(store_);
  }
  static void TearDownTestSuite() {
    delete checker_;
    delete store_;
  }
  static inline const DictionaryStore* store_ = nullptr;
  static inline const Checker* checker_ = nullptr;
};

// Every case below changes this entry, so it must give no finding of either severity; a fault in
// the base entry would show up in every case at once.
TEST_F(CheckerKeywordsTest, TheCodedEntryPasses) { EXPECT_EQ(Describe(checker_->CheckFile(CodedEntry())), ""); }

// One change to the entry and every finding it must give, as
// "LINE:COLUMN error|warning: MESSAGE"; nothing else may be found.
struct KeywordCase {
  const char* name;
  // Edits the fresh copy by vector index (record number minus one); an empty expected list means
  // the changed entry must still pass clean.
  std::function<void(Lines&)> change;
  std::vector<std::string> expected;
};

// Each change keeps the BIB counts true where it can, by swapping a keyword for COMMENT instead of
// deleting it, so only the rule under test can fire. A missing AUTHOR or REACTION is reported
// twice, at the BIB of subentry 001 (3:1) and at the BIB of the data subentry (14:1), while a
// keyword without text is reported at column 12, where its information would begin.
const KeywordCase kKeywordCases[] = {
    {"AuthorGivenNowhere", [](Lines& l) { l[4] = "COMMENT    A note"; },
     {"3:1 error: AUTHOR is missing: neither subentry 001 nor a data subentry gives it.",
      "14:1 error: AUTHOR is missing: subentry 12345002 must have it, unless subentry 001 gives it for all."}},
    {"AuthorWithoutText", [](Lines& l) { l[4] = "AUTHOR"; },
     {"5:12 error: AUTHOR holds no information: it must have coded information."}},
    {"AuthorWithFreeTextOnly", [](Lines& l) { l[4] = "AUTHOR     A.B.Smith"; },
     {"5:12 error: AUTHOR must have coded information (in parentheses from column 12)."}},
    {"AuthorInTheDataSubentryOnly",
     [](Lines& l) {
       // AUTHOR moves from subentry 001 into the data subentry. The insert at index 15 puts it
       // after REACTION and shifts every later record by one, so the indices written after it are
       // the shifted ones: old ENDBIB is now index 16 and old ENDSUBENT index 23, whose count
       // grows to 10 (BIB through ENDDATA, records 14-23).
       l[4] = "COMMENT    A note";
       l.insert(l.begin() + 15, "AUTHOR     (A.B.Smith)");
       l[13] = Record("BIB", "2", "2");
       l[16] = Record("ENDBIB", "2", "0");
       l[23] = Record("ENDSUBENT", "10", "0");
     },
     {}},
    {"ReactionInTheCommonSubentryServesAll",
     [](Lines& l) {
       // REACTION takes TITLE's place in subentry 001 and the data subentry's REACTION becomes
       // COMMENT, keeping both keyword counts; the expected empty list shows that REACTION in 001
       // covers the data subentry and that losing TITLE is not reported.
       l[3] = "REACTION   (26-FE-56(N,G)26-FE-57,,SIG)";
       l[14] = "COMMENT    No reaction of its own.";
     },
     {}},
    {"ReactionGivenNowhere", [](Lines& l) { l[14] = "COMMENT    No reaction."; },
     {"3:1 error: REACTION is missing: neither subentry 001 nor a data subentry gives it.",
      "14:1 error: REACTION is missing: subentry 12345002 must have it, unless subentry 001 gives it for all."}},
    {"NoneOfMethodFacilityDetectorAnalysis", [](Lines& l) { l[7] = "COMMENT    No method."; },
     {"14:1 warning: None of ANALYSIS, DETECTOR, FACILITY or METHOD is given for subentry 12345002."}},
    {"AnOptionalKeywordWithoutText", [](Lines& l) { l[3] = "TITLE"; }, {"4:12 warning: TITLE holds no information."}},
    {"APointerAloneIsNoText", [](Lines& l) { l[7] = "METHOD    1"; },
     {"8:12 warning: METHOD holds no information."}},
};

// Inherits the fixture, so each parameter runs against the shared checker_ built on the real
// store.
class CheckerKeywordCaseTest : public CheckerKeywordsTest, public ::testing::WithParamInterface<KeywordCase> {};

TEST_P(CheckerKeywordCaseTest, FindsExactlyThese) {
  Lines lines = CodedEntry();
  GetParam().change(lines);
  std::string expected;
  // Joined in the same form Describe gives, so the findings must match in number, text and order:
  // an extra finding or a different order fails the case.
  for (const std::string& finding : GetParam().expected) expected += finding + "\n";
  EXPECT_EQ(Describe(checker_->CheckFile(lines)), expected);
}

// The case's name becomes the test name, so each name in the table must be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keywords, CheckerKeywordCaseTest, ::testing::ValuesIn(kKeywordCases),
                         [](const ::testing::TestParamInfo<KeywordCase>& info) { return info.param.name; });

// An entry whose subentries after 001 are all empty (NOSUBENT) has no data set to demand keywords
// for: an accepted entry of the library (corpus 10769) has no AUTHOR so.
TEST_F(CheckerKeywordsTest, AnEntryWithoutDataSubentriesDemandsNothing) {
  Lines lines = CodedEntry();
  lines[4] = "COMMENT    A note";
  // Removes subentry 002 from its SUBENT through its ENDSUBENT (indices 12-22) and puts a NOSUBENT
  // record in its place. ENDENTRY still counts 2, and the expected empty result shows the NOSUBENT
  // record counted as a subentry, and AUTHOR, now gone from 001, not demanded.
  lines.erase(lines.begin() + 12, lines.begin() + 23);
  lines.insert(lines.begin() + 12, Record("NOSUBENT", "12345002", "20240101"));
  EXPECT_EQ(Describe(checker_->CheckFile(lines)), "");
}

// The subentry being edited, checked alone as the page does, is judged with what subentry 001
// gives for it.
TEST_F(CheckerKeywordsTest, ASubentryCheckedAloneLooksIntoSubentry001) {
  Lines lines = CodedEntry();
  // Records 13-23 are the data subentry from SUBENT to ENDSUBENT, and the finding keeps the file's
  // record number 14. Once AUTHOR is gone, the finding of subentry 001 at 3:1 is not reported
  // because it lies outside the range.
  EXPECT_EQ(Describe(checker_->CheckRange(lines, 13, 23)), "");
  lines[4] = "COMMENT    A note";
  EXPECT_EQ(Describe(checker_->CheckRange(lines, 13, 23)),
            "14:1 error: AUTHOR is missing: subentry 12345002 must have it, unless subentry 001 gives it for all.\n");
}

// The unit of the DATA column for a REACTION quantity with its modifiers.
struct UnitCase {
  const char* name;
  // The REACTION code with its parentheses, placed in record 15 in place of the entry's own
  // reaction.
  const char* reaction;
  // Unit code for the DATA column; the EN column keeps MEV.
  const char* unit;
  const char* finding;  // "" when the unit fits
};

// Each expected finding names the unit's dimension family in parentheses and the family the
// modified quantity needs. A ratio of two cross sections needs NO, a sum keeps B, REL accepts its
// DA family or no dimension, and AV keeps the plain quantity's B.
const UnitCase kUnitCases[] = {
    {"PlainCrossSectionInMillibarn", "(26-FE-56(N,G)26-FE-57,,SIG)", "MB", ""},
    {"PlainCrossSectionWithoutDimension", "(26-FE-56(N,G)26-FE-57,,SIG)", "NO-DIM",
     "20:12 error: The unit NO-DIM (NO) does not fit the heading DATA, which is measured in B."},
    {"RelativeDataWithoutDimension", "(3-LI-6(P,HE3)2-HE-4,,DA,,REL,EXP)", "NO-DIM", ""},
    {"RelativeDataInArbitraryUnits", "(3-LI-6(P,HE3)2-HE-4,,DA,,REL,EXP)", "ARB-UNITS", ""},
    {"RelativeDataInThePlainUnit", "(3-LI-6(P,HE3)2-HE-4,,DA,,REL,EXP)", "MB/SR", ""},
    {"RelativeDataInAnEnergy", "(3-LI-6(P,HE3)2-HE-4,,DA,,REL,EXP)", "MEV",
     "20:12 error: The unit MEV (E) does not fit the heading DATA, which is measured in DA or without dimension."},
    {"RawDataWithoutDimension", "(26-FE-56(N,TOT),,SIG,,RAW)", "NO-DIM", ""},
    {"QuantityDefinedInFreeText", "(92-U-235(N,EL),,WID/RED,,MSC)", "NO-DIM", ""},
    {"QuantityTimesAFactor", "(26-FE-56(N,G)26-FE-57,,SIG,,FCT)", "NO-DIM", ""},
    {"RatioOfTwoCrossSectionsWithoutDimension", "((1-H-1(N,G)1-H-2,,SIG)/(3-LI-6(N,G)3-LI-7,,SIG))",
     "NO-DIM", ""},
    {"RatioOfTwoCrossSectionsInMillibarn", "((1-H-1(N,G)1-H-2,,SIG)/(3-LI-6(N,G)3-LI-7,,SIG))", "MB",
     "20:12 error: The unit MB (B) does not fit the heading DATA, which is measured in NO."},
    {"SumOfTwoCrossSections", "((1-H-1(N,G)1-H-2,,SIG)+(3-LI-6(N,G)3-LI-7,,SIG))", "MEV",
     "20:12 error: The unit MEV (E) does not fit the heading DATA, which is measured in B."},
    {"NeutronYieldInNoDimensionIsTheOldForm", "(94-PU-239(N,F),PR,NU)", "NO-DIM",
     "20:12 warning: The unit NO-DIM of a yield per fission (FY) is the form of older entries; give a unit of family "
     "FY, such as PRT/FIS."},
    {"AnAverageKeepsTheDimension", "(26-FE-56(N,G)26-FE-57,,SIG,,AV)", "NO-DIM",
     "20:12 error: The unit NO-DIM (NO) does not fit the heading DATA, which is measured in B."},
};

class CheckerUnitCaseTest : public CheckerKeywordsTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(CheckerUnitCaseTest, TheUnitFollowsTheModifiedQuantity) {
  Lines lines = CodedEntry();
  // Index 14 is record 15, the data subentry's REACTION; index 19 is record 20, the unit row,
  // where MEV fills columns 1-11 so the DATA unit starts at column 12.
  lines[14] = std::string("REACTION   ") + GetParam().reaction;
  lines[19] = PadRightTo("MEV", 11, true) + GetParam().unit;
  std::string found;
  // Only findings on record 20 are compared, so whatever else a changed reaction brings on other
  // records does not decide the case.
  for (const Diagnostic& d : checker_->CheckFile(lines))
    if (d.line == 20) found += Describe({d});
  EXPECT_EQ(found, *GetParam().finding == '\0' ? std::string() : std::string(GetParam().finding) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Units, CheckerUnitCaseTest, ::testing::ValuesIn(kUnitCases),
                         [](const ::testing::TestParamInfo<UnitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quillet
