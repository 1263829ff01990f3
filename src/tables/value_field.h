// A value in its 11-column table field. A field holds 11 characters; a value written longer would
// lose its last characters and with them its size (-1.234568E+04 cut to -1.234568E+0 reads as
// -1.23), so a longer number is written rounded into the field instead, with as many digits as fit
// ("-1.23457E+4", "12345.67890"), and a longer text that is no number is refused before writing.
// Every writer of DATA and COMMON values (the data table editor, the COMMON editor, the sort and
// the equal-abscissa check) goes through ValueField.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/data_sheet.h"

namespace quillet {

// The value as it fits its field: the text itself when it has at most 11 characters (blanks
// around it trimmed), a number rounded to the most digits that fit in its own form (fixed point
// stays fixed point while its integer part fits; an exponent keeps its "E" and loses leading zeros
// of the exponent first), nothing for a longer text that is no number.
std::optional<std::string> FitValue(std::string_view text);

// The value right-justified in its 11 columns, fitted; a text FitValue refuses is cut (writers
// refuse such texts first, see FirstOverlongValue).
std::string ValueField(std::string_view text);

struct OverlongValue {
  int row = 0;  // 0: a COMMON value
  int column = 0;
  std::string text;
};

// The first value cell (row 3 on, row by row) that no field can hold.
std::optional<OverlongValue> FirstOverlongValue(const TDataSheet& sheet);

// "Value " + text + " in row " + row + ", column " + column + " does not fit into 11 characters"; a
// COMMON value (row 0) names its column only.
std::string OverlongValueMessage(const OverlongValue& value);

// Every longer number of the value rows replaced by its fitted text; how many were replaced.
int FitSheetValues(TDataSheet& sheet);

}  // namespace quillet
