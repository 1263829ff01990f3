/*
 * Builds the text that the heading editors insert, by plain concatenation with no checking of the
 * arguments. HeadingCode and IsListItem read a list text. The MONITOR and ASSUMED records pass
 * their reaction through TrimReactionCommas. Each "New Record" line starts with its editor's own
 * opening, so the "Add" piece and the record begin alike.
 */
#include "nuclides/heading_records.h"

#include "dictionary/dictionary_text.h"

namespace quillet {

std::string HeadingCode(std::string_view listText) { return UpperAscii(ReadListCode(listText)); }

bool IsListItem(std::string_view listText) { return listText.find(" - ") != std::string_view::npos; }

std::string TrimReactionCommas(std::string_view reaction) {
  std::string text(reaction);
  // Only empty fields go: a final one-letter field (",A") stays.
  for (int dropped = 0; dropped < 2 && !text.empty() && text.back() == ','; ++dropped) text.pop_back();
  return text;
}

std::string MonitorRecord(std::string_view pointer, std::string_view heading, std::string_view reaction) {
  std::string line = std::string(pointer) + "(";
  // With an empty heading there are no inner parentheses: pointer "1" gives "1(" + reaction + ")".
  if (!heading.empty()) line += "(" + std::string(heading) + ")";
  return line + TrimReactionCommas(reaction) + ")";
}

std::string AssumedOpening(std::string_view heading) { return "(" + std::string(heading) + ","; }

std::string AssumedRecord(std::string_view heading, std::string_view reaction) {
  return AssumedOpening(heading) + TrimReactionCommas(reaction) + ")";
}

std::string MiscColLine(std::string_view heading) { return "(" + std::string(heading) + ")"; }

std::string SecondaryOpening(std::string_view heading) { return "(" + std::string(heading); }

std::string SecondaryRecord(std::string_view heading, std::string_view particle, std::string_view nucleus) {
  std::string line = SecondaryOpening(heading) + "," + std::string(particle);
  // The "+" appears only when both parts are given. When both are empty the record is "(E,)".
  if (!particle.empty() && !nucleus.empty()) line += "+";
  return line + std::string(nucleus) + ")";
}

}  // namespace quillet
