/*
 * Turns the text the program puts into a cell into its stored form. ReadsAsInteger tests whether
 * an exponent piece is a plain integer, ExponentBlankRule joins a mantissa and an exponent split
 * by a blank, and DecimalPointRule adds a missing point. NormalizeCellValue chooses which rules
 * run from the row and the source.
 */
#include "tables/cell_value.h"

#include <charconv>

#include "core/records.h"
#include "tables/data_sheet.h"

namespace quillet {

bool ReadsAsInteger(std::string_view text, long long* value) {
  // std::from_chars does not accept a leading '+', so the sign is removed here; a '-' is left for
  // from_chars to read.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  long long result = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result);
  // An out-of-range value or any trailing character (such as "3.0") gives false.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  if (value != nullptr) *value = result;
  return true;
}

std::string ExponentBlankRule(std::string_view text) {
  const std::string trimmed = Trim(text);
  // Only the first blank splits; head and tail are trimmed, so "1.5   -3" still gives "1.5E-3".
  const std::size_t blank = trimmed.find(' ');
  if (blank == std::string::npos) return trimmed;
  const std::string head = Trim(std::string_view(trimmed).substr(0, blank));
  const std::string tail = Trim(std::string_view(trimmed).substr(blank + 1));
  long long exponent = 0;
  if (ReadsAsInteger(tail, &exponent) && exponent == 0) return head;
  // "1.8 E-04": the exponent already has its "E".
  if (!tail.empty() && tail.front() == 'E') return head + tail;
  return head + "E" + tail;
}

std::string DecimalPointRule(std::string_view text) {
  std::string result(text);
  if (result.empty() || result.find('.') != std::string::npos) return result;
  // Example: the 11-character "12345678901" stays as it is, since adding the point would make 12
  // characters.
  if (result.size() >= static_cast<std::size_t>(kTableFieldWidth)) return result;
  const std::size_t e = result.find('E');
  if (e == std::string::npos) {
    result.push_back('.');
  } else {
    // Only a capital 'E' is looked for; a text with a lower-case 'e' gets the point at its end.
    result.insert(e, 1, '.');
  }
  return result;
}

std::string NormalizeCellValue(std::string_view text, int row, CellSource source) {
  if (row < kFirstDataRow) return std::string(text);
  if (source == CellSource::File) return DecimalPointRule(ExponentBlankRule(text));
  return DecimalPointRule(text);
}

}  // namespace quillet
