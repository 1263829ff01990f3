#include "core/keyword_lookup.h"

#include <algorithm>
#include <cctype>

namespace quillet {

int FindKeyword(const std::string& name, const TSubent& subent) {
  for (int p = 1; p <= subent.KeywordCount; ++p)
    if (subent.Keywords[static_cast<std::size_t>(p - 1)].Name == name) return p;
  return 0;
}

LineRange KeywordRange(const TSubent& subent, int position) {
  if (position < 1 || position > subent.KeywordCount) return {};
  const auto& keywords = subent.Keywords;
  LineRange range;
  range.First = keywords[static_cast<std::size_t>(position - 1)].Line;
  range.Last = position < subent.KeywordCount ? keywords[static_cast<std::size_t>(position)].Line - 1
                                              : subent.EndBibLine - 1;
  return range;
}

int KeywordAtLine(const TSubent& subent, int line) {
  if (subent.KeywordCount < 1) return 0;
  for (int p = 1; p < subent.KeywordCount; ++p) {
    const auto& here = subent.Keywords[static_cast<std::size_t>(p - 1)];
    const auto& next = subent.Keywords[static_cast<std::size_t>(p)];
    if (here.Line <= line && line < next.Line) return p;
  }
  return subent.KeywordCount;
}

bool EndsWithRecordIdentification(const std::string& text) {
  if (text.size() < 13) return false;
  const std::string_view id = std::string_view(text).substr(text.size() - 13);
  for (int position : {2, 3, 4, 5, 8, 13})
    if (!std::isdigit(static_cast<unsigned char>(id[static_cast<std::size_t>(position - 1)]))) return false;
  return true;
}

namespace {

// The record without a record identification in columns 67-79; text that merely ends in digits
// within the information field is kept.
std::string WithoutIdentification(std::string line) {
  if (line.size() > 66) {
    const std::string tail = TrimRight(std::string_view(line).substr(66));
    if (tail.size() >= 13 && EndsWithRecordIdentification(tail.substr(0, 13))) line.resize(66);
  }
  return line;
}

char Column11(const std::string& line) { return line.size() >= 11 ? line[10] : ' '; }

bool HoldsPointer(const std::string& line) {
  const char c = Column11(line);
  return c != ' ' && c != '(';
}

// Text from column 12 on that the writer would read otherwise unless marked with a leading blank:
// "(" standing right of column 12 (free text, not a code) and a character followed by "(" in
// column 12 ("U(n,f) cross section", not a pointer).
std::string MarkedText(std::string_view fromColumn12) {
  const std::size_t first = fromColumn12.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::string text = TrimRight(fromColumn12.substr(first));
  const bool pointerLike = text.size() >= 2 && text[0] != '(' && text[1] == '(';
  if ((first > 0 && text.front() == '(') || pointerLike) return " " + text;
  return text;
}

}  // namespace

KeywordTextResult KeywordText(const EditorLines& lines, LineRange range) {
  KeywordTextResult result;
  std::vector<std::string> records;
  for (int n = range.First; n <= range.Last && n >= 1; ++n) records.push_back(WithoutIdentification(lines.Line(n)));
  // Pointers are read from the whole keyword: any record may carry one in column 11.
  result.UsesPointers = std::any_of(records.begin(), records.end(), HoldsPointer);
  for (std::size_t k = 0; k < records.size(); ++k) {
    const std::string& line = records[k];
    const std::string_view rest = line.size() > 11 ? std::string_view(line).substr(11) : std::string_view();
    const char column11 = Column11(line);
    std::string text;
    if (result.UsesPointers) {
      // Column 11 onwards: a line that begins with a blank has no pointer; a code keeps its "(" first;
      // a pointer is followed by "(" or a blank ("1Sample" is shown "1 Sample").
      text = TrimRight(std::string(1, column11) + std::string(rest));
      if (text.size() >= 2 && text[0] == ' ' && text[1] == '(') text.erase(0, 1);
      if (text.size() >= 2 && text[0] != ' ' && text[0] != '(' && text[1] != '(' && text[1] != ' ')
        text.insert(1, 1, ' ');
      if (Trim(text).empty()) text.clear();
    } else if (column11 == '(') {
      text = TrimRight("(" + std::string(rest));
    } else if (k == 0) {
      // The first record keeps the blanks before its text (which mark it as they are).
      const std::size_t lead = rest.find_first_not_of(' ');
      text = lead != std::string_view::npos && lead > 0 ? TrimRight(rest) : MarkedText(rest);
    } else {
      text = MarkedText(rest);
    }
    result.Lines.push_back(std::move(text));
  }
  if (result.Lines.size() == 1 && result.Lines.front().empty()) result.Lines.clear();
  return result;
}

int DataFieldLine(int rowLine, int field) { return rowLine + (field - 1) / 6; }

std::string DataFieldText(const EditorLines& lines, int rowLine, int field) {
  return TableField(lines.Line(DataFieldLine(rowLine, field)), (field - 1) % 6 + 1);
}

FloatField DataFieldValue(const EditorLines& lines, int rowLine, int field) {
  const int first = ((field - 1) % 6) * 11 + 1;
  return FieldFloat(lines.Line(DataFieldLine(rowLine, field)), first, first + 11);
}

}  // namespace quillet
