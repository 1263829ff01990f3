/*
 * Converts between doubles and the texts cells show. A format code becomes a DigitPattern only
 * when it holds digit placeholders alone; ShowNumber renders a value through that pattern, and
 * NumberCellText keeps the rendering only when it reads back as the same double. NumberForCellText
 * goes the other way: it derives a pattern from the text's own shape and accepts it only when
 * NumberCellText gives back exactly that text.
 */
#include "tables/sheet_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace quillet {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits that carry the value: all digits of the mantissa without its leading zeros.
int SignificantDigits(std::string_view mantissa) {
  // Example: "-0.00120" counts 3, since the zeros before the 1 are skipped and the trailing zero
  // counts.
  int count = 0;
  bool started = false;
  for (char c : mantissa) {
    if (!IsDigit(c)) continue;
    if (c != '0') started = true;
    if (started) ++count;
  }
  return count;
}

// Excel shows at most 15 significant digits of a number.
constexpr int kShownDigits = 15;

}  // namespace

std::string DigitPattern::Code() const {
  // Example: minimum 1 with a point and no fraction digits gives "0\."; 2 fraction digits,
  // scientific, plus sign and 2 exponent digits give "0.00E+00".
  std::string code = minIntegerDigits == 0 ? "#" : std::string(static_cast<std::size_t>(minIntegerDigits), '0');
  // A point without fraction digits is written as a literal, which every spreadsheet shows (some
  // drop a trailing placeholder point).
  if (fractionDigits > 0) code += '.';
  else if (point) code += "\\.";
  code.append(static_cast<std::size_t>(fractionDigits), '0');
  if (scientific) {
    code += exponentLetter;
    code += exponentPlus ? '+' : '-';
    code.append(static_cast<std::size_t>(exponentDigits), '0');
  }
  return code;
}

std::optional<DigitPattern> ParseDigitPattern(std::string_view code) {
  DigitPattern pattern;
  std::size_t i = 0;
  int hashes = 0;
  while (i < code.size() && code[i] == '#') ++hashes, ++i;
  int zeros = 0;
  while (i < code.size() && code[i] == '0') ++zeros, ++i;
  if (hashes + zeros == 0 || zeros > 30) return std::nullopt;
  pattern.minIntegerDigits = zeros;
  if (i + 1 < code.size() && code[i] == '\\' && code[i + 1] == '.') {
    pattern.point = true;
    i += 2;
  } else if (i < code.size() && code[i] == '.') {
    pattern.point = true;
    ++i;
    while (i < code.size() && code[i] == '0') ++pattern.fractionDigits, ++i;
    if (pattern.fractionDigits > 30) return std::nullopt;
  }
  if (i < code.size() && (code[i] == 'E' || code[i] == 'e')) {
    // Only a single integer digit keeps the mantissa between 1 and 10 (more give engineering forms).
    if (hashes != 0 || zeros != 1) return std::nullopt;
    pattern.scientific = true;
    pattern.exponentLetter = code[i++];
    if (i >= code.size() || (code[i] != '+' && code[i] != '-')) return std::nullopt;
    pattern.exponentPlus = code[i++] == '+';
    while (i < code.size() && code[i] == '0') ++pattern.exponentDigits, ++i;
    if (pattern.exponentDigits == 0 || pattern.exponentDigits > 5) return std::nullopt;
  }
  // Anything left over, such as "%" or a thousands separator, means the code is not a plain digit
  // pattern.
  if (i != code.size()) return std::nullopt;
  return pattern;
}

std::string ShowNumber(double value, const DigitPattern& pattern) {
  char buffer[512];
  // Values that are not finite, or whose magnitude reaches 1e100, get the shortest text whatever
  // the pattern.
  if (!std::isfinite(value) || std::fabs(value) >= 1e100) return ShortestNumberText(value);
  if (!pattern.scientific) {
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed,
                                      pattern.fractionDigits);
    std::string text(buffer, result.ptr);
    // A negative value that shows as zero shows without its sign.
    const bool negative = !text.empty() && text.front() == '-';
    std::string digits = negative ? text.substr(1) : text;
    // Example: -0.001 under "0.00" rounds to "-0.00", whose digits are only zeros and the point,
    // so the sign is dropped and "0.00" is shown.
    if (digits.find_first_not_of("0.") == std::string::npos) text = digits;
    const bool keepSign = text.size() != digits.size();
    auto point = digits.find('.');
    std::string integer = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
    // Under "#.0", 0.5 shows as ".5"; under "000", 5 shows as "005".
    if (integer == "0" && pattern.minIntegerDigits == 0) integer.clear();
    while (static_cast<int>(integer.size()) < pattern.minIntegerDigits) integer.insert(0, "0");
    std::string shown = keepSign ? "-" : "";
    shown += integer;
    if (pattern.point || pattern.fractionDigits > 0) shown += '.';
    shown += fraction;
    return shown;
  }
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                    pattern.fractionDigits);
  const std::string text(buffer, result.ptr);
  const auto e = text.find('e');
  std::string mantissa = text.substr(0, e);
  int exponent = std::atoi(text.c_str() + e + 1);
  // A mantissa of zeros gets exponent 0 and loses its minus, so -0.0 under "0.0E+00" shows
  // "0.0E+00".
  if (mantissa.find_first_not_of("-0.") == std::string::npos) {
    exponent = 0;
    if (mantissa.front() == '-') mantissa.erase(0, 1);
  }
  if (pattern.point && pattern.fractionDigits == 0) mantissa += '.';
  std::string shown = mantissa;
  shown += pattern.exponentLetter;
  // Example: 0.00123 under "0.00E-00" shows "1.23E-03", and 12300 shows "1.23E04", since "E-"
  // writes only a minus.
  if (exponent < 0) shown += '-';
  else if (pattern.exponentPlus) shown += '+';
  std::string digits = std::to_string(std::abs(exponent));
  while (static_cast<int>(digits.size()) < pattern.exponentDigits) digits.insert(0, "0");
  return shown + digits;
}

std::string ShortestNumberText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

std::optional<double> ReadNumber(std::string_view text) {
  // A leading plus is refused outright. The isfinite test refuses "inf" and "nan", which
  // from_chars reads, and the end test refuses text with anything after the number.
  if (text.empty() || text.front() == '+') return std::nullopt;
  double value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::string NumberCellText(double value, std::string_view formatCode) {
  if (const auto pattern = ParseDigitPattern(formatCode)) {
    const std::string shown = ShowNumber(value, *pattern);
    const auto mantissa = shown.substr(0, shown.find_first_of("Ee"));
    // Example: 1.234 under "0.0" shows "1.2", which reads back as another double, so the text is
    // "1.234". 0.1 under twenty fraction zeros shows 20 significant digits and falls back to
    // "0.1". An empty code parses as no pattern and also gives the shortest text.
    if (SignificantDigits(mantissa) <= kShownDigits && ReadNumber(shown) == value) return shown;
  }
  return ShortestNumberText(value);
}

std::optional<StoredNumber> NumberForCellText(std::string_view text) {
  // Optional minus, digits with at most one point, then an optional exponent.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  int integerDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++integerDigits, ++i;
  DigitPattern pattern;
  pattern.minIntegerDigits = integerDigits == 0 ? 0 : 1;
  if (i < text.size() && text[i] == '.') {
    pattern.point = true;
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++pattern.fractionDigits, ++i;
  }
  if (integerDigits + pattern.fractionDigits == 0) return std::nullopt;
  const std::string_view mantissa = text.substr(0, i);
  // Only a capital E after exactly one integer digit is scientific; "1e5" and "12E3" are refused.
  if (i < text.size() && text[i] == 'E') {
    if (integerDigits != 1) return std::nullopt;
    pattern.scientific = true;
    ++i;
    // With no sign after E the pattern is "E-", which shows positive exponents unsigned, so
    // "1.5E3" round-trips.
    pattern.exponentPlus = i < text.size() && text[i] == '+';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && IsDigit(text[i])) ++pattern.exponentDigits, ++i;
    if (pattern.exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size() || pattern.fractionDigits > 30 || pattern.exponentDigits > 5) return std::nullopt;
  if (SignificantDigits(mantissa) > kShownDigits) return std::nullopt;
  const auto value = ReadNumber(text);
  if (!value) return std::nullopt;
  // The pattern must show the very same text; a round trip decides, not the grammar alone.
  const std::string code = pattern.Code();
  // Example: "007" gets the code "0" and shows as "7", and "-0.0" shows as "0.0", so both stay
  // texts.
  if (NumberCellText(*value, code) != text) return std::nullopt;
  return StoredNumber{*value, code};
}

}  // namespace quillet
