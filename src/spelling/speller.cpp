/*
 * Splits text into its runs of non-delimiter characters, each with its byte offset, skipping
 * delimiters; empty or all-delimiter text yields no parts.
 */
#include "spelling/speller.h"

#include <string_view>

namespace quillet {

std::vector<WordPart> SplitAtDelimiters(std::string_view text) {
  std::vector<WordPart> parts;
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsWordDelimiter(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && !IsWordDelimiter(text[i])) ++i;
    parts.push_back({start, std::string(text.substr(start, i - start))});
  }
  return parts;
}

}  // namespace quillet
