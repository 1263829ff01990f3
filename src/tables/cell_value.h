// The text a value cell gets when the program (not the user's typing) puts it into the sheet:
// from a DATA record (the exponent blank rule, then the decimal point rule) or from import, paste
// and "Set Value" (the decimal point rule). Headings and units are never changed.
#pragma once

#include <string>
#include <string_view>

namespace quillet {

// Width of one table field; a value is written as its first 11 characters.
inline constexpr int kTableFieldWidth = 11;

enum class CellSource {
  File,     // read from a DATA record by LoadDataTable
  Program,  // import, paste, "Set Value"
};

// "1.5 -3" becomes "1.5E-3" and "2.0 0" becomes "2.0": a blank inside the trimmed text splits it
// into a mantissa and an exponent; an exponent that reads as the integer 0 is dropped, and one
// written with its "E" ("1.8 E-04") keeps it alone.
std::string ExponentBlankRule(std::string_view text);

// A text without "." gets one before its first capital "E", or at its end: 7 gives "7.", 1E5 gives
// "1.E5". The point is not added when the text would then be wider than a table field, so that
// writing the value does not cut off its last character.
std::string DecimalPointRule(std::string_view text);

// The text of a cell in the given sheet row: rows 1 and 2 unchanged, value rows through the rules
// of the source.
std::string NormalizeCellValue(std::string_view text, int row, CellSource source);

// Whether the text is an optional sign followed by digits only.
bool ReadsAsInteger(std::string_view text, long long* value = nullptr);

}  // namespace quillet
