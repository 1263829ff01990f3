/*
 * Reads one number field in a single pass: blanks and line ends are trimmed, then the sign,
 * integer digits, fraction digits and an optional exponent are taken in turn, each copied into a
 * string in the form std::from_chars reads. The flags in ExforNumber record which parts appeared,
 * and ReadExforNumber and IsExforNumber both reduce ReadExforNumberForm's result.
 */
#include "core/exfor_number.h"

#include <charconv>
#include <cmath>
#include <string>

namespace quillet {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (IsBlank(text.front()) || text.front() == '\r' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
  return text;
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos;
}

}  // namespace

// The input is rewritten rather than parsed directly, so "1.4-1" becomes "1.4e-1" and "3.66   +00"
// becomes "3.66e+00" before from_chars sees it.
std::optional<ExforNumber> ReadExforNumberForm(std::string_view field) {
  const std::string_view text = TrimBlanks(field);
  ExforNumber number;
  std::string c;  // the number in the form from_chars reads
  std::size_t pos = 0;
  if (pos < text.size() && IsSign(text[pos])) {
    if (text[pos] == '-') c += '-';
    ++pos;
  }
  const std::size_t integerStart = pos;
  pos = SkipDigits(text, pos);
  std::size_t digits = pos - integerStart;
  c.append(text.substr(integerStart, pos - integerStart));
  if (pos < text.size() && text[pos] == '.') {
    number.decimalPoint = true;
    const std::size_t fractionStart = ++pos;
    pos = SkipDigits(text, pos);
    digits += pos - fractionStart;
    c += '.';
    c.append(text.substr(fractionStart, pos - fractionStart));
  }
  // A field holding only a sign, only "." or nothing after trimming has no digits.
  if (digits == 0) return std::nullopt;
  if (pos < text.size()) {
    const std::size_t mantissaEnd = pos;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    number.blankExponent = pos > mantissaEnd;
    bool letter = false;
    if (pos < text.size() && IsExponentLetter(text[pos])) {
      letter = true;
      ++pos;
    }
    // Without the letter the sign makes the exponent.
    if (!letter && (pos == text.size() || !IsSign(text[pos]))) return std::nullopt;
    c += 'e';
    if (pos < text.size() && IsSign(text[pos])) {
      if (text[pos] == '-') c += '-';
      ++pos;
    }
    const std::size_t exponentStart = pos;
    pos = SkipDigits(text, pos);
    // The exponent needs digits and must end the field: "1.4E" and "1.4E-1x" are both rejected.
    if (pos == exponentStart || pos != text.size()) return std::nullopt;
    c.append(text.substr(exponentStart, pos - exponentStart));
    number.exponent = true;
  }
  const auto result = std::from_chars(c.data(), c.data() + c.size(), number.value);
  if (result.ptr != c.data() + c.size()) return std::nullopt;
  // For "1.0E-400" the value underflows and becomes 0.0 with the mantissa's sign; "1.0E400"
  // overflows and gives no number.
  if (result.ec == std::errc::result_out_of_range) {
    // Below the smallest double the value is zero; above the largest it is no number.
    if (!number.exponent || c.find("e-") == std::string::npos) return std::nullopt;
    number.value = c.front() == '-' ? -0.0 : 0.0;
  } else if (result.ec != std::errc() || !std::isfinite(number.value)) {
    return std::nullopt;
  }
  return number;
}

std::optional<double> ReadExforNumber(std::string_view text) {
  if (const std::optional<ExforNumber> number = ReadExforNumberForm(text)) return number->value;
  return std::nullopt;
}

bool IsExforNumber(std::string_view text) { return ReadExforNumberForm(text).has_value(); }

}  // namespace quillet
