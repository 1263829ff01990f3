/*
 * Checks the dictionary's text helpers through tables of inputs and expected results: status flag
 * names and descriptions, the code at the start of a list line, trimming, upper-casing, joining
 * lines, the name filter, and parsing archive integer and real fields.
 */
#include "dictionary/dictionary_text.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A status flag as read, with its expected name and description; both are empty for an unknown
// flag.
struct StatusCase {
  std::string flag;
  std::string name;
  std::string description;
};

class StatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusTest, NameAndDescription) {
  EXPECT_EQ(StatusName(GetParam().flag), GetParam().name);
  EXPECT_EQ(StatusDescription(GetParam().flag), GetParam().description);
}

// Blanks around a flag are ignored, so " TRA " is still transmitted, but case is not: "tra" is as
// unknown as "XYZ" or the empty flag.
INSTANTIATE_TEST_SUITE_P(
    SevenStatuses, StatusTest,
    ::testing::Values(StatusCase{"CIN", "CINDA", "is used only by CINDA"},
                      StatusCase{"EXT", "extinct", "is no longer applied, but valid for older data sets"},
                      StatusCase{"INT", "internal", "is used only by KALVER System"},
                      StatusCase{"OBS", "obsolete", "not to be used on EXFOR exchange file"},
                      StatusCase{"PRE", "preliminary", "do not need approval or are approved"},
                      StatusCase{"PRO", "proposed", "is not yet approved"},
                      StatusCase{"TRA", "transmitted", "is sent to all centers on Dictionary transmission file"},
                      StatusCase{" TRA ", "transmitted", "is sent to all centers on Dictionary transmission file"},
                      StatusCase{"tra", "", ""}, StatusCase{"XYZ", "", ""}, StatusCase{"", "", ""}));

struct ListCodeCase {
  std::string line;
  std::string code;
};

class ReadListCodeTest : public ::testing::TestWithParam<ListCodeCase> {};

TEST_P(ReadListCodeTest, CodeOfALine) { EXPECT_EQ(ReadListCode(GetParam().line), GetParam().code); }

// The code is the trimmed, upper-cased text before the first blank-dash-blank. A dash without a
// blank on both sides stays in the code, and a line without the separator gives the whole line.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadListCodeTest,
    ::testing::Values(ListCodeCase{"26-FE-56 - Iron 56", "26-FE-56"},
                      ListCodeCase{"  1USAANL - Argonne - USA", "1USAANL"},  // only the first " - " counts
                      ListCodeCase{"mev - lower case before the dash", "mev"},
                      ListCodeCase{"  ev  ", "EV"},                          // no " - ": trimmed, upper-cased
                      ListCodeCase{"b-", "B-"},                              // "-" without blanks is no separator
                      ListCodeCase{"a -b", "A -B"},
                      ListCodeCase{"", ""}));

// FlattenLines splits at CR LF and keeps empty lines, so a double break gives an empty item
// between two separators.
TEST(DictionaryTextTest, TrimRemovesBlanksAndLineBreaksAtBothEnds) {
  EXPECT_EQ(TrimText("  a b \r\n"), "a b");
  EXPECT_EQ(TrimText("\r\n"), "");
  EXPECT_EQ(TrimRightText("  a  "), "  a");
  EXPECT_EQ(UpperAscii("MeV \xe0z"), "MEV \xe0Z");  // bytes above ASCII stay as they are
  EXPECT_EQ(FlattenLines("A\r\nB\r\n\r\nC", "; "), "A; B; ; C");
  EXPECT_EQ(FlattenLines("no break", "  "), "no break");
}

// The empty filter matches any text; otherwise the filter must occur inside the text, so MEV is
// found in the first text but not in one with only EV.
TEST(DictionaryTextTest, NameFilterIsASubstringOfUpperCasedTexts) {
  EXPECT_TRUE(NameFilterMatches("", "ANYTHING"));
  EXPECT_TRUE(NameFilterMatches("MEV", "1/MEV - PER MEV"));
  EXPECT_FALSE(NameFilterMatches("MEV", "1/EV - PER EV"));
}

struct NumberCase {
  std::string text;
  bool integerOk;
  std::int64_t integer;
  bool realOk;
  double real;
};

class ArchiveNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ArchiveNumberTest, IntegerAndRealFields) {
  const NumberCase& c = GetParam();
  std::int64_t integer = 0;
  double real = 0;
  EXPECT_EQ(ParseArchiveInteger(c.text, integer), c.integerOk);
  if (c.integerOk) {
    EXPECT_EQ(integer, c.integer);
  }
  EXPECT_EQ(ParseArchiveReal(c.text, real), c.realOk);
  if (c.realOk) {
    EXPECT_DOUBLE_EQ(real, c.real);
  }
}

// Leading blanks, leading zeros and one plus sign suit both parsers; a decimal point or exponent
// makes a field real only. Trailing blanks pass, while inner blanks, stray letters, a doubled
// sign, inf and an all-blank field fail both.
INSTANTIATE_TEST_SUITE_P(Cases, ArchiveNumberTest,
                         ::testing::Values(NumberCase{"   -110", true, -110, true, -110.0},
                                           NumberCase{"  0001", true, 1, true, 1.0},
                                           NumberCase{"+5", true, 5, true, 5.0},
                                           NumberCase{"1.157407E-5", false, 0, true, 1.157407e-5},
                                           NumberCase{"      1.E+0", false, 0, true, 1.0},
                                           NumberCase{" 99.9855 ", false, 0, true, 99.9855},
                                           NumberCase{"12x", false, 0, false, 0},
                                           NumberCase{"1 2", false, 0, false, 0},
                                           NumberCase{"++1", false, 0, false, 0},
                                           NumberCase{"inf", false, 0, false, 0},
                                           NumberCase{"   ", false, 0, false, 0}));

}  // namespace
}  // namespace quillet
