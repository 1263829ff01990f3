#include "tables/value_field.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/exfor_number.h"
#include "core/records.h"
#include "tables/cell_value.h"

namespace quillet {

namespace {

constexpr std::size_t kWidth = static_cast<std::size_t>(kTableFieldWidth);

std::string Printf(const char* format, int digits, double x) {
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, format, digits, x);
  return buffer;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits of a mantissa that carry the value: all but its leading zeros.
int SignificantDigits(std::string_view mantissa) {
  int count = 0;
  for (const char c : mantissa)
    if (IsDigit(c) && (count > 0 || c != '0')) ++count;
  return count;
}

// The mantissa of a text: everything before its exponent.
std::string_view MantissaOf(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i)
    if (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd' || text[i] == ' ' ||
        ((text[i] == '+' || text[i] == '-') && text[i - 1] != 'E'))
      return text.substr(0, i);
  return text;
}

// "E", the sign always and the exponent without leading zeros.
std::string ShortExponent(int exponent) {
  return std::string("E") + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

// The same number written shorter without rounding: no blanks before the exponent, no "+" in
// front, the exponent as ShortExponent.
std::string Compact(std::string_view text, const ExforNumber& number) {
  std::string mantissa(MantissaOf(text));
  if (!mantissa.empty() && mantissa.front() == '+') mantissa.erase(0, 1);
  if (!number.exponent) return mantissa;
  std::string_view rest = TrimView(text.substr(MantissaOf(text).size()));
  if (!rest.empty() && (rest.front() == 'E' || rest.front() == 'e' || rest.front() == 'D' || rest.front() == 'd'))
    rest.remove_prefix(1);
  int exponent = 0;
  const bool minus = !rest.empty() && rest.front() == '-';
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) rest.remove_prefix(1);
  for (const char c : rest) exponent = std::min(exponent * 10 + (c - '0'), 100000);
  return mantissa + ShortExponent(minus ? -exponent : exponent);
}

// Fixed point with at most `significant` significant digits and as many decimals as fit; nothing
// when the integer part alone is too wide.
std::optional<std::string> FixedFit(double x, int significant) {
  for (int decimals = static_cast<int>(kWidth) - 2; decimals >= 0; --decimals) {
    std::string text = Printf("%.*f", decimals, x);
    if (decimals == 0) text += '.';
    if (text.size() <= kWidth && SignificantDigits(text) <= significant) return text;
  }
  return std::nullopt;
}

// The exponent form with as many significant digits as fit, at most `significant`.
std::string ScientificFit(double x, int significant) {
  for (int digits = std::min(significant, static_cast<int>(kWidth)); digits >= 1; --digits) {
    const std::string text = Printf("%.*E", digits - 1, x);
    const std::size_t e = text.find('E');
    std::string mantissa = text.substr(0, e);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    std::string fitted = mantissa + ShortExponent(std::atoi(text.c_str() + e + 1));
    if (fitted.size() <= kWidth) return fitted;
  }
  return Printf("%.*E", 0, x);  // not reached for finite doubles
}

}  // namespace

std::optional<std::string> FitValue(std::string_view text) {
  std::string trimmed = Trim(text);
  if (trimmed.size() <= kWidth) return trimmed;
  const std::optional<ExforNumber> number = ReadExforNumberForm(trimmed);
  if (!number) return std::nullopt;
  std::string compact = Compact(trimmed, *number);
  if (compact.size() <= kWidth) return compact;
  const int significant = std::max(SignificantDigits(MantissaOf(trimmed)), 1);
  const std::string scientific = ScientificFit(number->value, significant);
  if (!number->exponent) {
    // Fixed point while it keeps at least as many digits as the exponent form.
    const std::optional<std::string> fixed = FixedFit(number->value, significant);
    if (fixed && SignificantDigits(*fixed) >= SignificantDigits(MantissaOf(scientific))) return fixed;
  }
  return scientific;
}

std::string ValueField(std::string_view text) {
  const std::optional<std::string> fitted = FitValue(text);
  return PadLeftTo(fitted ? *fitted : Trim(text), ' ', kTableFieldWidth);
}

std::optional<OverlongValue> FirstOverlongValue(const TDataSheet& sheet) {
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row)
    for (int column = 1; column <= sheet.ColumnCount(); ++column)
      if (!FitValue(sheet.Cell(row, column))) return OverlongValue{row, column, Trim(sheet.Cell(row, column))};
  return std::nullopt;
}

std::string OverlongValueMessage(const OverlongValue& value) {
  const std::string row = value.row > 0 ? "row " + std::to_string(value.row) + ", " : "";
  return "Value " + value.text + " in " + row + "column " + std::to_string(value.column) +
         " does not fit into 11 characters";
}

int FitSheetValues(TDataSheet& sheet) {
  int count = 0;
  for (int row = kFirstDataRow; row <= sheet.RowCount(); ++row)
    for (int column = 1; column <= sheet.ColumnCount(); ++column) {
      const std::string& cell = sheet.Cell(row, column);
      if (Trim(cell).size() <= kWidth) continue;
      if (std::optional<std::string> fitted = FitValue(cell)) {
        sheet.SetCell(row, column, *fitted);
        ++count;
      }
    }
  return count;
}

}  // namespace quillet
