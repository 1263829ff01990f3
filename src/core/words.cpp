/*
 * Decides whether one byte ends a word by finding it in a fixed list of delimiter bytes.
 */
#include "core/words.h"

#include <string_view>

namespace quillet {

bool IsWordDelimiter(char c) {
  static constexpr std::string_view kDelimiters = "\t\r\n '`\",./?;:<>[]{}-=\\+|()%@&^$#!~*";
  return kDelimiters.find(c) != std::string_view::npos;
}

}  // namespace quillet
