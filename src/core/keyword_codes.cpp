/*
 * Builds the keyword code set from an archive dictionary. Lines of 13 characters or more whose
 * columns 2-4 hold a listed status contribute their non-empty FieldText from 13 to 43. The set
 * absorbs duplicates.
 */
#include "core/keyword_codes.h"

#include "core/memory_lines.h"
#include "core/records.h"

namespace quillet {

namespace {
bool IsStatus(std::string_view s) {
  return s == "TRA" || s == "EXT" || s == "OBS" || s == "INT" || s == "CIN" || s == "PRE" || s == "PRO";
}
}  // namespace

KeywordCodes ReadArchiveDictionaryCodes(std::string_view text) {
  KeywordCodes codes;
  for (const auto& line : SplitLines(text)) {
    if (line.size() < 13 || !IsStatus(std::string_view(line).substr(1, 3))) continue;
    std::string code = FieldText(line, 13, 43);
    if (!code.empty()) codes.Add(std::move(code));
  }
  return codes;
}

}  // namespace quillet
