/*
 * Turns the text of editor fields into record values. Number fields go through one shared rule,
 * whole numbers and "/"-joined lists build on it, and list codes are checked against the codes the
 * list was filled with, with an error dialog on a miss. Half-life and radiation pieces are joined
 * into record text. The caret and record helpers change a FrameText in place, and InsertDecayPiece
 * counts two offset positions for each line break.
 */
#include "nuclides/field_values.h"

#include <algorithm>

#include "core/records.h"
#include "dictionary/dictionary_text.h"
#include "editors/code_frame.h"

namespace quillet {

std::string NumberValue(std::string_view text) { return ErrValueText(text); }

std::string IntegerValue(std::string_view text) {
  std::string value = NumberValue(text);
  const std::size_t point = value.find('.');
  // The point itself stays and the digits after it go: "3.5" gives "3.". A value without a point
  // is returned as NumberValue made it.
  if (point != std::string::npos) value.erase(point + 1);
  return value;
}

std::optional<std::string> KeptListCode(std::string_view listText, const std::vector<std::string>& kept,
                                        std::string_view missingMessage, Prompter& prompter) {
  std::string code = ReadListCode(listText);
  // The match is exact, so the code must appear in kept just as ReadListCode returns it.
  if (std::find(kept.begin(), kept.end(), code) != kept.end()) return code;
  prompter.ErrorDialog(std::string(missingMessage));
  return std::nullopt;
}

std::optional<std::string> KeptRadiationCode(std::string_view listText, const std::vector<std::string>& kept,
                                             Prompter& prompter) {
  const std::string code = ReadListCode(listText);
  std::string joined;
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = code.find('/', from);
    // Each part is trimmed before the check: " B+ / EC " gives "B+/EC". An empty part, as in "B+/"
    // or an empty text, fails the whole code.
    const std::string part = Trim(std::string_view(code).substr(from, slash == std::string::npos ? slash : slash - from));
    if (part.empty() || std::find(kept.begin(), kept.end(), part) == kept.end()) {
      prompter.ErrorDialog(std::string(kRadiationCodeMissing));
      return std::nullopt;
    }
    joined += part;
    if (slash == std::string::npos) break;
    joined += '/';
    from = slash + 1;
  }
  return joined;
}

std::string DecayNumber(std::string_view text) {
  const std::string value = Trim(text);
  // Each part between slashes goes to NumberValue on its own and the results are joined again:
  // "708/738" gives NumberValue("708") + "/" + NumberValue("738").
  if (value.find('/') == std::string::npos) return NumberValue(value);
  std::string out;
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = value.find('/', from);
    const std::string_view part = std::string_view(value).substr(from, slash == std::string::npos ? slash : slash - from);
    out += NumberValue(part);
    if (slash == std::string::npos) break;
    out += '/';
    from = slash + 1;
  }
  return out;
}

NuclideCodeReader::NuclideCodeReader(int elementSort, std::vector<std::string> nuclideCodes,
                                     std::vector<std::string> compoundCodes)
    : reader_(ReactionFrameKind::Compact, ElementSortFromSetting(elementSort), std::move(nuclideCodes),
              std::move(compoundCodes)) {}

std::string NuclideCodeReader::Code(std::string_view listText) const {
  // The target box of the reaction builder reads nuclides, then compounds, the same way.
  return reader_.ExtractCode(listText, ReactionBox::Target);
}

std::string HalfLifeText(std::string_view number, std::string_view unit) {
  // Nothing is trimmed: "44.6" and "D" give "44.6D".
  if (number.empty() || unit.empty()) return {};
  return std::string(number) + std::string(unit);
}

RadiationGroup MakeRadiationGroup(std::string_view type, std::string_view energy, std::string_view abundance) {
  RadiationGroup group;
  group.text = "," + std::string(type) + "," + std::string(energy) + "," + std::string(abundance);
  // Only trailing commas go; inner empty fields stay. ("DG", "", "") gives ",DG" with dropped 2;
  // ("DG", "", "0.5") keeps ",DG,,0.5" with dropped 0; all empty gives "" with dropped 3.
  while (!group.text.empty() && group.text.back() == ',') {
    group.text.pop_back();
    ++group.dropped;
  }
  return group;
}

void InsertDecayPiece(FrameText& text, std::string_view piece) {
  TextLines& lines = text.lines;
  if (lines.empty()) {
    lines.emplace_back(piece);
    text.caret = static_cast<int>(piece.size());
    return;
  }
  // A single line has no line breaks, so its length is also the caret offset.
  if (lines.size() == 1) {
    lines.front() += piece;
    text.caret = static_cast<int>(lines.front().size());
    return;
  }
  // A negative caret counts as the text's start.
  int offset = std::max(text.caret, 0);
  int start = 0;  // offset of the line's first character
  std::size_t line = 0;
  for (; line + 1 < lines.size(); ++line) {
    const int length = static_cast<int>(lines[line].size());
    if (offset <= length + 1) break;
    offset -= length + 2;
    start += length + 2;
  }
  std::string& target = lines[line];
  const std::size_t column = std::min(static_cast<std::size_t>(offset), target.size());
  target.insert(column, piece);
  text.caret = start + static_cast<int>(column + piece.size());
}

void AddDecayPiece(FrameText& text, std::string_view newLine, std::string_view piece) {
  if (text.lines.empty()) {
    text.lines.emplace_back(newLine);
    text.caret = static_cast<int>(newLine.size());
    return;
  }
  InsertDecayPiece(text, piece);
}

int NextFlag(int flag) { return flag + 1; }

PointerStep PointerAdd(std::string_view value) { return {std::string(value) + "(", NextPointerValue(value)}; }

void CloseLastRecord(TextLines& lines) {
  if (lines.empty()) return;
  long open = 0;
  for (const std::string& line : lines) open += std::count(line.begin(), line.end(), '(') - std::count(line.begin(), line.end(), ')');
  // Brackets are counted over all lines, free text included, so a ")" in a comment line can hide
  // an open record.
  if (open <= 0) return;
  const std::string last = TrimRight(lines.back());
  if (last.empty() || last.back() == ')') return;
  // The trimmed form of the line replaces it, so trailing blanks go before the ")".
  lines.back() = last + ")";
}

}  // namespace quillet
