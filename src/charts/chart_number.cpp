/*
 * Writes the chart's numbers: FormatChartNumber in a short fixed or exponent form, FormatFloat in
 * a user's value format. FormatFloat picks a ';' section by the value's sign. WriteSection reads
 * that section once into a Layout and has MakeDigits produce the digits through snprintf. It then
 * walks the section again, placing those digits among its literal text.
 */
#include "charts/chart_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quillet {

namespace {

std::string Printf(const char* format, int precision, double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, precision, value);
  return buffer;
}

// One section of a value format, read once before the number is written.
struct Layout {
  int minInteger = 0;      // '0's before the point
  int minDecimals = 0;     // '0's after the point
  int maxDecimals = 0;     // '0's and '#'s after the point
  bool thousands = false;  // ',' among the integer placeholders
  bool exponent = false;
  bool exponentPlus = false;  // "E+": the sign of the exponent is always written
  int exponentDigits = 0;
  bool hasPlaceholder = false;
};

bool IsPlaceholder(char c) { return c == '0' || c == '#'; }

// A '0' after the point raises minDecimals to the number of decimals counted so far. Example:
// "#,##0.00" gives minInteger 1, thousands, minDecimals 2 and maxDecimals 2.
Layout ReadLayout(std::string_view format) {
  Layout layout;
  bool afterPoint = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = format.find(c, i + 1);
      i = close == std::string_view::npos ? format.size() : close;
    } else if ((c == 'E' || c == 'e') && i + 1 < format.size() && (format[i + 1] == '+' || format[i + 1] == '-') &&
               layout.hasPlaceholder && !layout.exponent) {
      layout.exponent = true;
      layout.exponentPlus = format[i + 1] == '+';
      i += 2;
      for (; i < format.size() && IsPlaceholder(format[i]); ++i) layout.exponentDigits += format[i] == '0' ? 1 : 0;
      --i;
    } else if (c == '.' && !afterPoint && !layout.exponent) {
      afterPoint = true;
    } else if (c == ',' && !afterPoint && !layout.exponent) {
      layout.thousands = true;
    } else if (IsPlaceholder(c) && !layout.exponent) {
      layout.hasPlaceholder = true;
      if (afterPoint) {
        ++layout.maxDecimals;
        if (c == '0') layout.minDecimals = layout.maxDecimals;
      } else if (c == '0') {
        ++layout.minInteger;
      }
    }
  }
  return layout;
}

// The digits of |value| as integer part, fraction (trailing zeros cut to the minimum) and
// exponent, following the layout.
struct Digits {
  std::string integer;
  std::string fraction;
  int exponent = 0;
};

void TrimFraction(std::string& fraction, int minDecimals) {
  while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
}

Digits MakeDigits(const Layout& layout, double magnitude) {
  Digits digits;
  std::string text;
  // The mantissa has one digit before the point and maxDecimals after it, and the exponent is read
  // from after the 'e': 12345 with "#.0E+0" gives text "1.2" and exponent 4.
  if (layout.exponent) {
    text = Printf("%.*e", layout.maxDecimals, magnitude);
    const std::size_t e = text.find('e');
    digits.exponent = std::atoi(text.c_str() + e + 1);
    text.resize(e);
  } else {
    text = Printf("%.*f", layout.maxDecimals, magnitude);
  }
  const std::size_t point = text.find('.');
  digits.integer = text.substr(0, point);
  if (point != std::string::npos) digits.fraction = text.substr(point + 1);
  TrimFraction(digits.fraction, layout.minDecimals);
  // So 0.5 in "#.##" writes ".5"; the exponent form keeps its "0".
  if (digits.integer == "0" && layout.minInteger == 0 && !layout.exponent) digits.integer.clear();
  while (static_cast<int>(digits.integer.size()) < layout.minInteger) digits.integer.insert(0, "0");
  if (layout.thousands) {
    // Commas are inserted counting from the right: "1234567" gets one at 4 and then at 1, giving
    // "1,234,567".
    for (int at = static_cast<int>(digits.integer.size()) - 3; at > 0; at -= 3) digits.integer.insert(at, ",");
  }
  return digits;
}

std::string WriteSection(std::string_view format, double magnitude, bool minus) {
  const Layout layout = ReadLayout(format);
  if (!layout.hasPlaceholder) return std::string(format);
  const Digits digits = MakeDigits(layout, magnitude);
  std::string out;
  bool integerWritten = false;
  bool afterPoint = false;
  bool exponentDone = false;
  // The sign and integer digits go out once: at the first integer placeholder or ',', at the
  // point, or at the end. Literal text before them comes first, so '"$"0' writes -5 as "$-5".
  auto writeInteger = [&] {
    if (integerWritten) return;
    integerWritten = true;
    if (minus) out += '-';
    out += digits.integer;
  };
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = format.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? format.size() : close;
      out.append(format.substr(i + 1, end - i - 1));
      i = end;
    } else if (layout.exponent && !exponentDone && (c == 'E' || c == 'e') && i + 1 < format.size() &&
               (format[i + 1] == '+' || format[i + 1] == '-') && integerWritten) {
      exponentDone = true;
      out += c;
      if (digits.exponent < 0) out += '-';
      else if (layout.exponentPlus) out += '+';
      std::string e = std::to_string(std::abs(digits.exponent));
      while (static_cast<int>(e.size()) < layout.exponentDigits) e.insert(0, "0");
      out += e;
      i += 2;
      while (i < format.size() && IsPlaceholder(format[i])) ++i;
      --i;
    } else if (c == '.' && !afterPoint && !exponentDone) {
      writeInteger();
      afterPoint = true;
      // A fraction trimmed to nothing drops the point too: 2.0 in "0.##" gives "2".
      if (!digits.fraction.empty()) out += '.' + digits.fraction;
    } else if ((IsPlaceholder(c) || c == ',') && !exponentDone) {
      if (!afterPoint) writeInteger();
    } else {
      out += c;
    }
  }
  writeInteger();
  return out;
}

// Splits at each ';' outside quotes; an empty format still gives one empty section.
std::vector<std::string_view> Sections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '"' || format[i] == '\'') {
      const std::size_t close = format.find(format[i], i + 1);
      i = close == std::string_view::npos ? format.size() - 1 : close;
    } else if (format[i] == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

}  // namespace

std::string FormatChartNumber(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // Rounds to 5 significant digits before choosing by the rounded value's exponent. 99999.7
  // becomes 1.0000e+05 and takes the exponent form; 123.456 becomes 123.46, written "123.460";
  // zero always gives "0.000".
  const std::string rounded = Printf("%.*e", 4, value);
  const int exponent = std::atoi(rounded.c_str() + rounded.find('e') + 1);
  if (value != 0 && (exponent >= 5 || exponent < -3)) return Printf("%.*E", 4, value);
  return Printf("%.*f", 3, std::strtod(rounded.c_str(), nullptr));
}

std::string FormatFloat(std::string_view format, double value) {
  if (!std::isfinite(value)) return FormatChartNumber(value);
  const std::vector<std::string_view> sections = Sections(format);
  if (format.empty()) return Printf("%.*g", 15, value);
  // An empty second section falls through, and the first section then writes the minus.
  if (value < 0 && sections.size() >= 2 && !sections[1].empty()) return WriteSection(sections[1], -value, false);
  if (value == 0 && sections.size() >= 3 && !sections[2].empty()) return WriteSection(sections[2], 0, false);
  // A negative value rounded to nothing but zeros is written without its sign.
  std::string out = WriteSection(sections[0], std::fabs(value), value < 0);
  // -0.004 in "0.00" gives "-0.00", then "0.00"; any digit 1 to 9 in the output, quoted text
  // included, keeps the sign.
  if (value < 0 && out.find_first_of("123456789") == std::string::npos && out.size() > 1 && out[0] == '-') out.erase(0, 1);
  return out;
}

}  // namespace quillet
