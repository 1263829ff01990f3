/*
 * Builds a dictionary row's long explanation from its LongExpansion and LongNotes fields, each
 * trimmed of blanks, tabs and line breaks.
 */
#include "dictionary/long_explanation.h"

#include <string_view>

#include "dictionary/dataset.h"

namespace quillet {

namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

}  // namespace

std::string LongExplanation(const Dataset& dataset, int index) {
  std::string text;
  for (const std::string_view column : {"LongExpansion", "LongNotes"}) {
    const std::string_view part = Trimmed(dataset.FieldAt(index, column));
    // A blank part is skipped, so notes alone come out with no leading line end.
    if (part.empty()) continue;
    if (!text.empty()) text += '\n';
    text += part;
  }
  return text;
}

}  // namespace quillet
