#include "spelling/speller.h"

#include <string_view>

namespace quillet {

bool IsNumberWord(std::string_view word) {
  std::size_t i = 0;
  while (i < word.size() && word[i] >= '0' && word[i] <= '9') ++i;
  if (i == 0) return false;
  if (i == word.size()) return true;
  const char exponent = word[i];
  if (exponent != 'E' && exponent != 'e' && exponent != 'D' && exponent != 'd') return false;
  for (++i; i < word.size(); ++i)
    if (word[i] < '0' || word[i] > '9') return false;
  return true;
}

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
