// Whether a table field holds a number in EXFOR's notation: an optional sign, digits with an
// optional decimal point, and an optional exponent written with E (1.5E-3, 1.5E3) or with its
// sign alone (1.23+4, 1.5-3). The checker reads every COMMON and DATA value with it.
#pragma once

#include <string_view>

namespace quillet {

// text is one field, blanks around it allowed; an empty field is no number.
bool IsExforNumber(std::string_view text);

// The old way of writing the exponent after blanks ("1.5 -3", "0.4 E-02"), which the data table
// reads too:
// a number, though not in today's notation.
bool IsExforNumberWithBlankExponent(std::string_view text);

}  // namespace quillet
