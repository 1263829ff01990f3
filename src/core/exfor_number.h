// The one reader of numbers in EXFOR's notation, as table fields hold them. The checker, the data
// sheet (sort, value check, precision, calculations), the main-window sort and the chart all read
// a value through it, so that a value that is a number for one of them is a number for all.
//
// The notation is FORTRAN's floating-point input: an optional sign, digits with an optional
// decimal point, and an optional exponent written with "E" (1.4E-1, 0.0014E2), with its sign alone
// (1.4-1, .4746+00), or after blanks (1.40    E-01, 3.66   +00). "D" and lower-case "e" or "d"
// are read as "E". No blank may follow a sign; text that is not one number ("1.5 3", "1,5",
// "INF") is no number.
#pragma once

#include <optional>
#include <string_view>

namespace quillet {

struct ExforNumber {
  double value = 0.0;
  bool decimalPoint = false;   // the mantissa holds a "."
  bool exponent = false;       // an exponent follows the mantissa
  bool blankExponent = false;  // blanks stand between the mantissa and the exponent
};

// text is one field; blanks around it are allowed; an empty field is no number. A value too large
// for a double is no number.
std::optional<ExforNumber> ReadExforNumberForm(std::string_view text);

// The value of ReadExforNumberForm.
std::optional<double> ReadExforNumber(std::string_view text);

bool IsExforNumber(std::string_view text);

}  // namespace quillet
