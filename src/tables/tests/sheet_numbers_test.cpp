// Numbers in workbook cells: which cell texts are stored as numbers and under which format, and
// which text a number cell gives back under its format.
#include <gtest/gtest.h>

#include <string>

#include "tables/sheet_numbers.h"

namespace quillet {
namespace {

// One row of the store table: the cell text, the format code it should be stored under, and the
// value it should parse to.
struct StoreCase {
  const char* text;
  const char* format;  // nullptr: stored as text
  double value;
};

class StoreTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoreTest, StoresTheTextAsANumberOnlyWhenItsFormatShowsItAgain) {
  const StoreCase& c = GetParam();
  const auto stored = NumberForCellText(c.text);
  if (c.format == nullptr) {
    // Google Test streams the message only when the expectation fails, that is when stored holds a
    // value, so formatCode is read only then.
    EXPECT_FALSE(stored.has_value()) << c.text << " stored under " << stored->formatCode;
    return;
  }
  ASSERT_TRUE(stored.has_value()) << c.text;
  EXPECT_EQ(stored->formatCode, c.format);
  EXPECT_EQ(stored->value, c.value);
  // Round trip: the stored value under its chosen code must give back the very same text. For
  // example "5." is stored as 5 under "0\\.", and 5 under that code shows "5." again.
  EXPECT_EQ(NumberCellText(stored->value, stored->formatCode), c.text);
}

// For accepted texts the code copies the text's digit layout: "1.50" gives "0.00", and ".5" gives
// "#.0" because it has no digit before the point.
INSTANTIATE_TEST_SUITE_P(
    CellTexts, StoreTest,
    ::testing::Values(StoreCase{"1.50", "0.00", 1.5}, StoreCase{"5.", "0\\.", 5}, StoreCase{"12", "0", 12},
                      StoreCase{"-0.25", "0.00", -0.25}, StoreCase{".5", "#.0", 0.5},
                      StoreCase{"1.23E-03", "0.00E-00", 1.23e-3}, StoreCase{"1.0E+06", "0.0E+00", 1e6},
                      StoreCase{"2.E5", "0\\.E-0", 2e5}, StoreCase{"7E+1", "0E+0", 70},
                      StoreCase{"0.0", "0.0", 0}, StoreCase{"123456.789012345", "0.000000000", 123456.789012345},
                      // Texts no digit pattern shows: EXFOR exponents without E, signs, leading
                      // zeros, a negative zero, too many digits, exponents on several digits
                      // before the point, words and blanks.
                      StoreCase{"1.2+3", nullptr, 0}, StoreCase{"1.2-3", nullptr, 0},
                      StoreCase{"+1.5", nullptr, 0}, StoreCase{"007", nullptr, 0}, StoreCase{"-0.0", nullptr, 0},
                      StoreCase{"1.23456789012345678", nullptr, 0}, StoreCase{"12.5E+03", nullptr, 0},
                      StoreCase{"1.5e+03", nullptr, 0}, StoreCase{"EN", nullptr, 0}, StoreCase{" 1.5", nullptr, 0},
                      StoreCase{"1.5 ", nullptr, 0}, StoreCase{"", nullptr, 0}, StoreCase{".", nullptr, 0},
                      StoreCase{"1E", nullptr, 0}, StoreCase{"1.0E+400", nullptr, 0}, StoreCase{"-", nullptr, 0}));

struct ShowCase {
  double value;
  const char* format;
  const char* text;
};

class ShowTest : public ::testing::TestWithParam<ShowCase> {};

// When the format cannot show the value exactly, the shortest text that keeps the value comes back
// instead.
TEST_P(ShowTest, GivesTheShownTextWhenItKeepsTheValueElseTheShortest) {
  const ShowCase& c = GetParam();
  EXPECT_EQ(NumberCellText(c.value, c.format), c.text) << c.value << " under " << c.format;
}

// 1.2345 under "0.00" would show only two decimals, so "1.2345" is expected. 0.0012 under
// "0.0E+00" is exact as "1.2E-03", but 0.00123 would lose a digit and falls back to "0.00123".
// Codes that are not digit patterns, such as "#,##0.00" or "yyyy-mm-dd", also give the shortest
// text.
INSTANTIATE_TEST_SUITE_P(
    NumberCells, ShowTest,
    ::testing::Values(ShowCase{1.5, "", "1.5"}, ShowCase{1.5, "General", "1.5"}, ShowCase{1.5, "0.00", "1.50"},
                      ShowCase{1.2345, "0.00", "1.2345"},  // the format would hide digits
                      ShowCase{0.00123, "0.0E+00", "0.00123"}, ShowCase{0.0012, "0.0E+00", "1.2E-03"},
                      ShowCase{1e-5, "", "1E-05"}, ShowCase{1e21, "", "1E+21"}, ShowCase{1234567, "", "1234567"},
                      ShowCase{0.1, "", "0.1"}, ShowCase{-2.5, "#,##0.00", "-2.5"}, ShowCase{3, "0.00;[RED]-0.00", "3"},
                      ShowCase{44000, "yyyy-mm-dd", "44000"}, ShowCase{0.5, "#.00", ".50"},
                      ShowCase{7, "000", "007"}, ShowCase{2e5, "0.E+00", "2.E+05"}, ShowCase{4, "0.", "4."},
                      ShowCase{4, "0\\.", "4."}));

// Accepted codes print back unchanged through Code(). The second list is refused: general, empty,
// optional digits after zeros, grouping, two digits before the point in scientific form, an
// exponent without a sign, percent, several sections and text.
TEST(SheetNumbersTest, PatternCodesReadBackAsThemselves) {
  for (const char* code : {"0", "0.00", "#.0", "0\\.", "000", "0.00E+00", "0E-0", "0.0e+000"}) {
    const auto pattern = ParseDigitPattern(code);
    ASSERT_TRUE(pattern.has_value()) << code;
    EXPECT_EQ(pattern->Code(), code);
  }
  for (const char* code : {"General", "", "0.0#", "#,##0", "00.0E+00", "0.0E0", "0%", "0.00;-0.00", "@"})
    EXPECT_FALSE(ParseDigitPattern(code).has_value()) << code;
}

}  // namespace
}  // namespace quillet
