// How the chart writes numbers: the short form of the marker cursor, the value callout, the
// statistics and the value labels, and the axis value formats ("0.#####", '#.0"x10"E+0', ...) that
// the user picks or types in "Scale of Axes".
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// Fixed point with 3 decimals after rounding to 5 significant digits ("1.235", "123.460",
// "-0.500"). A value with more than 5 digits before the point, or a non-zero value below 0.001
// in size (which 3 decimals would show as 0.000), takes the exponent form with 5 significant
// digits ("1.4000E+07", "2.3457E-04"). Not-a-number and infinities are written as "NAN", "INF",
// "-INF".
std::string FormatChartNumber(double value);

// A number in a value format of the kind the axes use: '0' a digit that is always written, '#' a
// digit written only when significant, '.' the decimal point, ',' (anywhere before the point)
// thousands separators, "E+"/"E-" followed by '0's the exponent with at least that many digits
// ("E+" writes the sign always, "E-" only when negative), text in double or single quotes and any
// other character written as it stands. ';' separates a format for negative values (written
// without the minus sign) from the one for positive values. An empty format writes the general
// form of the number.
std::string FormatFloat(std::string_view format, double value);

}  // namespace quillet
