// EXFOR's number notation as every reader of table values takes it: the forms of the formats
// manual, the short exponent of the corpus (".4746+00") and the exponent after blanks.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/exfor_number.h"

namespace quillet {
namespace {

// One row of the number tables. text is the input; value is the expected number, or nothing when
// the text must be rejected; blankExponent says whether blanks stand between the mantissa and its
// exponent.
struct NumberCase {
  const char* text;
  std::optional<double> value;  // nothing: no number
  bool blankExponent = false;
};

class ExforNumberTest : public ::testing::TestWithParam<NumberCase> {};

// Four readings must agree on each text. ReadExforNumberForm and IsExforNumber must agree on
// whether it is a number. For numbers, ReadExforNumber and the form's value must match within
// EXPECT_DOUBLE_EQ's four-ULP tolerance, and the blank-exponent flag must match.
TEST_P(ExforNumberTest, ReadsTheNotation) {
  const NumberCase& c = GetParam();
  const std::optional<ExforNumber> read = ReadExforNumberForm(c.text);
  // ASSERT ends the test here, so read is never dereferenced when it holds nothing.
  ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
  EXPECT_EQ(IsExforNumber(c.text), c.value.has_value()) << c.text;
  if (!c.value) return;
  EXPECT_DOUBLE_EQ(read->value, *c.value) << c.text;
  EXPECT_DOUBLE_EQ(*ReadExforNumber(c.text), *c.value) << c.text;
  EXPECT_EQ(read->blankExponent, c.blankExponent) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    TheFormatsManual, ExforNumberTest,
    ::testing::Values(NumberCase{"0.14", 0.14}, NumberCase{"+0.14", 0.14}, NumberCase{"-0.14", -0.14},
                      NumberCase{"-.14", -0.14}, NumberCase{"+0.014E+01", 0.14}, NumberCase{"0.0014E+2", 0.14},
                      NumberCase{"0.0014E2", 0.14}, NumberCase{".0014E+2", 0.14}, NumberCase{"-0.140E+00", -0.14},
                      NumberCase{"-.14E0", -0.14}, NumberCase{"1.4-1", 0.14}, NumberCase{"1.4E-1", 0.14},
                      NumberCase{"1.40    E-01", 0.14, true}));

// An exponent may follow the mantissa with no E, as in "1.5-3" for 0.0015. It may also be written
// with D or a lowercase e. "1.5E-400" underflows and reads as 0.
INSTANTIATE_TEST_SUITE_P(
    TheCorpus, ExforNumberTest,
    ::testing::Values(NumberCase{".4746+00", 0.4746}, NumberCase{"   .5697+01 ", 5.697},
                      NumberCase{"3.66   +00", 3.66, true}, NumberCase{"4.0    -01", 0.4, true},
                      NumberCase{"1.23+4", 12300}, NumberCase{"1.5-3", 0.0015}, NumberCase{"2.0e1", 20},
                      NumberCase{"1.5D-3", 0.0015}, NumberCase{"7", 7}, NumberCase{"5.", 5}, NumberCase{".5", 0.5},
                      NumberCase{"+3.2E+02", 320}, NumberCase{"1.5E-400", 0}));

// Blanks inside the number, a dangling exponent, two signs, a second exponent and "1.5E+400" all
// count as no number.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, ExforNumberTest,
    ::testing::Values(NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt}, NumberCase{".", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{"- 1.5", std::nullopt},
                      NumberCase{"1.2.3", std::nullopt}, NumberCase{"1.5E", std::nullopt},
                      NumberCase{"1.5+", std::nullopt}, NumberCase{"1.5 E", std::nullopt},
                      NumberCase{"1.5E -3", std::nullopt}, NumberCase{"1.5 3", std::nullopt},
                      NumberCase{"ABC", std::nullopt}, NumberCase{"1,5", std::nullopt}, NumberCase{"E5", std::nullopt},
                      NumberCase{"INF", std::nullopt}, NumberCase{"nan", std::nullopt},
                      NumberCase{"0x1A", std::nullopt}, NumberCase{"1.5E+400", std::nullopt},
                      NumberCase{"+-1.5", std::nullopt}, NumberCase{"1.5-3-2", std::nullopt}));

}  // namespace
}  // namespace quillet
