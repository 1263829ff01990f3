/*
 * Table-driven tests of two number formatters. FormatChartNumber writes the marker form: five
 * significant digits with three decimals, switching to a four-decimal mantissa with a two-digit
 * exponent when the rounded value needs six integer digits or is as small as 0.00023456789. NaN
 * and infinity are written as "NAN" and "-INF". FormatFloat applies a spreadsheet-style pattern of
 * digit placeholders, grouping, exponents, quoted text and sections.
 */
#include "charts/chart_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillet {
namespace {

struct NumberCase {
  const char* name;
  double value;
  const char* expected;
};

class ChartNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ChartNumberTest, WritesTheMarkerForm) { EXPECT_EQ(FormatChartNumber(GetParam().value), GetParam().expected); }

// 99999.9 rounds to 100000 at five digits, which has six integer digits, so it takes the exponent
// form "1.0000E+05". 99999.4 rounds to 99999 and stays fixed, padded to "99999.000".
INSTANTIATE_TEST_SUITE_P(
    Cases, ChartNumberTest,
    ::testing::Values(NumberCase{"Zero", 0, "0.000"}, NumberCase{"Integer", 2, "2.000"},
                      NumberCase{"RoundsToFiveDigits", 123.456789, "123.460"},
                      NumberCase{"ThreeDecimals", 1.23456, "1.235"}, NumberCase{"Negative", -0.5, "-0.500"},
                      NumberCase{"FiveIntegerDigits", 99999.4, "99999.000"},
                      NumberCase{"SixIntegerDigitsTakeExponent", 14000000, "1.4000E+07"},
                      NumberCase{"RoundingUpToSixDigits", 99999.9, "1.0000E+05"},
                      NumberCase{"SmallValueKeepsItsDigits", 0.00023456789, "2.3457E-04"},
                      NumberCase{"ThousandthStaysFixed", 0.001, "0.001"},
                      NumberCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), "NAN"},
                      NumberCase{"Infinity", -std::numeric_limits<double>::infinity(), "-INF"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FormatCase {
  const char* name;
  const char* format;
  double value;
  const char* expected;
};

class FormatFloatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, WritesTheValueFormat) {
  EXPECT_EQ(FormatFloat(GetParam().format, GetParam().value), GetParam().expected);
}

// "0" forces a digit and "#" shows one only when needed, and a comma groups thousands. "E+" always
// signs the exponent, "E-" signs it only when negative, and the zeros after the E set its minimum
// width. Sections split by ";" cover positive, negative and zero values. A pattern without digit
// placeholders is returned as written, and an empty pattern gives the general form.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFloatTest,
    ::testing::Values(
        FormatCase{"OptionalDecimalsDropped", "0.#####", 2, "2"},
        FormatCase{"OptionalDecimalsKept", "0.#####", 2.125, "2.125"},
        FormatCase{"OptionalDecimalsRounded", "0.#####", 0.1234567, "0.12346"},
        FormatCase{"OneDecimal", "0.0", 3, "3.0"}, FormatCase{"OneOptionalDecimal", "0.#", 3.04, "3"},
        FormatCase{"Thousands", "#,##0.00", 1234567.891, "1,234,567.89"},
        FormatCase{"ThousandsSmall", "#,##0.00", 12.5, "12.50"},
        FormatCase{"NegativeThousands", "#,##0.00", -1234.5, "-1,234.50"},
        FormatCase{"NegativeRoundedToZero", "0.0", -0.01, "0.0"},
        FormatCase{"LogFormat", "#.0\"x10\"E+0", 0.0015, "1.5x10E-3"},
        FormatCase{"LogFormatPositiveExponent", "#.0\"x10\"E+0", 2500, "2.5x10E+3"},
        FormatCase{"LogFormatWithOptionalExponentDigits", "#.0\"x10\"E+0##", 1e10, "1.0x10E+10"},
        FormatCase{"ExponentMinusSignOnly", "0.00E-00", 12345, "1.23E04"},
        FormatCase{"ExponentMinimumDigits", "0.00E+000", 0.000012345, "1.23E-005"},
        FormatCase{"SingleQuotedText", "0.0' b'", 1.25, "1.2 b"},
        FormatCase{"NegativeSection", "0.0;(0.0)", -2, "(2.0)"},
        FormatCase{"ZeroSection", "0.0;-0.0;zero", 0, "zero"},
        FormatCase{"NoLeadingZero", "#.00", 0.5, ".50"},
        FormatCase{"LeadingZeros", "000", 7, "007"},
        FormatCase{"TextOnly", "\"none\"", 5, "\"none\""},
        FormatCase{"EmptyFormatGeneral", "", 0.25, "0.25"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
