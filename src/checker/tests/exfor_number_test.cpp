// EXFOR's number notation as the checker reads table values.
#include <gtest/gtest.h>

#include "checker/exfor_number.h"

namespace quillet {
namespace {

struct NumberCase {
  const char* text;
  // Expected result of IsExforNumber.
  bool number;
  // Expected result of IsExforNumberWithBlankExponent; no case here has both flags true.
  bool withBlankExponent;
};

class ExforNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ExforNumberTest, ReadsTheNotation) {
  const NumberCase& c = GetParam();
  EXPECT_EQ(IsExforNumber(c.text), c.number) << c.text;
  EXPECT_EQ(IsExforNumberWithBlankExponent(c.text), c.withBlankExponent) << c.text;
}

// A sign alone can start the exponent ("1.5-3") and a lowercase e is read. The blank form needs
// exponent digits after its blanks, so "1.5 E" and "1.5 3" fail both readings.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExforNumberTest,
    ::testing::Values(NumberCase{"1.23+4", true, false}, NumberCase{"1.5E-3", true, false},
                      NumberCase{"  -0.25   ", true, false}, NumberCase{"7", true, false},
                      NumberCase{".5", true, false}, NumberCase{"5.", true, false}, NumberCase{"+3.2E+02", true, false},
                      NumberCase{"1.5-3", true, false}, NumberCase{"2.0e1", true, false},
                      NumberCase{"1.5 -3", false, true}, NumberCase{"0.4 E-02", false, true},
                      NumberCase{"5.    E-01", false, true}, NumberCase{"1.5 E", false, false}, NumberCase{"", false, false}, NumberCase{".", false, false},
                      NumberCase{"-", false, false}, NumberCase{"1.2.3", false, false},
                      NumberCase{"1.5E", false, false}, NumberCase{"1.5+", false, false},
                      NumberCase{"ABC", false, false}, NumberCase{"1,5", false, false},
                      NumberCase{"1.5 3", false, false}, NumberCase{"E5", false, false}));

}  // namespace
}  // namespace quillet
