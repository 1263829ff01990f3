/*
 * Prepares ordering-program output: a TRANS line at either end is removed, and each line is
 * normalised to 80 columns for saving.
 */
#include "external/order_result.h"

#include "core/records.h"

namespace quillet {

void TrimOrderResult(std::vector<std::string>& lines) {
  // Emptiness is checked again before the second test, so a lone TRANS line is removed once and
  // leaves an empty list.
  if (!lines.empty() && lines.front().find("TRANS") != std::string::npos) lines.erase(lines.begin());
  if (!lines.empty() && lines.back().find("TRANS") != std::string::npos) lines.pop_back();
}

std::vector<std::string> OrderedPageLines(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  result.reserve(lines.size());
  for (const std::string& line : lines) result.push_back(Normalize80(line));
  return result;
}

}  // namespace quillet
