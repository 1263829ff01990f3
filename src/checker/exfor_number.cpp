/*
 * Decides whether a table field holds a number in EXFOR notation. IsExforNumber trims the field,
 * then scans an optional sign, mantissa digits with an optional point, and an optional exponent
 * introduced by E, e, D, d or by a bare sign; the scan must end exactly at the field's end. The
 * blank-exponent variant joins the text before the first blank with the trimmed rest and tests
 * that joined text the same way.
 */
#include "checker/exfor_number.h"

#include <cctype>

#include "core/records.h"

namespace quillet {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads digits from pos; returns how many.
std::size_t Digits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && IsDigit(text[pos])) ++pos;
  return pos - start;
}

}  // namespace

bool IsExforNumber(std::string_view field) {
  const std::string_view text = TrimView(field);
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  std::size_t mantissa = Digits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    mantissa += Digits(text, pos);
  }
  // A lone sign or point has no mantissa digits, so "-", "." and "+." all fail.
  if (mantissa == 0) return false;
  if (pos == text.size()) return true;
  if (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd') ++pos;
  else if (text[pos] != '+' && text[pos] != '-') return false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  return Digits(text, pos) > 0 && pos == text.size();
}

bool IsExforNumberWithBlankExponent(std::string_view field) {
  const std::string_view text = TrimView(field);
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return false;
  std::string joined(text.substr(0, blank));
  // "0.4 E-02" becomes "0.4E-02" and passes; "1.5 3" fails because '3' cannot open an exponent.
  const std::string_view exponent = TrimView(text.substr(blank));
  if (exponent.empty() || std::string_view("+-EeDd").find(exponent[0]) == std::string_view::npos) return false;
  joined += exponent;
  return IsExforNumber(joined);
}

}  // namespace quillet
