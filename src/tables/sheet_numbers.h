// Numbers in spreadsheet cells and the texts of the data sheet.
//
// A workbook keeps a number as a binary double and shows it through the cell's number format.
// Reading gives a number cell the text its format shows when that text denotes exactly the stored
// number ("1.50" under the format "0.00", "1.0E-03" under "0.0E+00"); otherwise, and for every
// format that is not a plain digit pattern (General, dates, thousands separators, sections), the
// shortest text that reads back as the same double ("1.5", "0.001", "1E-05").
//
// Writing stores a cell text as a number when a digit pattern shows exactly that text again: the
// text "1.50" becomes the number 1.5 with the format "0.00", "5." becomes 5 with "0\." (the point
// as a literal, since LibreOffice drops a trailing placeholder point), "1.23E-03" becomes 0.00123
// with "0.00E-00". So spreadsheet users see numbers they can compute with, and
// reading the file gives back the same texts. Texts that no such pattern shows (EXFOR's "1.2+3",
// a leading "+" or leading zeros, "-0.0", more than 15 significant digits, words) are stored as
// texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// A number format made of digit placeholders only: "0", "0.00", "#.0", "0." (or "0\."), "0.00E+00",
// "0E-0".
struct DigitPattern {
  int minIntegerDigits = 1;  // the zeros before the point ("#" alone: 0, no leading zero)
  bool point = false;        // the point is shown even when no fraction digit follows
  int fractionDigits = 0;
  bool scientific = false;
  char exponentLetter = 'E';
  bool exponentPlus = true;  // "E+" shows the sign of a positive exponent, "E-" only a minus
  int exponentDigits = 0;

  std::string Code() const;
};

// The pattern of a format code, or nothing when the code is anything else.
std::optional<DigitPattern> ParseDigitPattern(std::string_view code);

// The text the pattern shows for the value.
std::string ShowNumber(double value, const DigitPattern& pattern);

// The shortest text that reads back as the same double, with a capital "E" in exponents.
std::string ShortestNumberText(double value);

// The text of a number cell with the given format code (empty for General).
std::string NumberCellText(double value, std::string_view formatCode);

struct StoredNumber {
  double value = 0;
  std::string formatCode;
};

// How a cell text is stored as a number, or nothing when it is stored as text.
std::optional<StoredNumber> NumberForCellText(std::string_view text);

// The number a text denotes in full (no sign "+", no blanks), or nothing.
std::optional<double> ReadNumber(std::string_view text);

}  // namespace quillet
