#include "core/keyword_lookup.h"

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

KeywordTextResult KeywordText(const EditorLines& lines, LineRange range) {
  KeywordTextResult result;
  for (int n = range.First; n <= range.Last && n >= 1; ++n) {
    std::string line = lines.Line(n);
    // A record identification stands in columns 67-79; text that merely ends in digits within
    // the information field is kept.
    if (line.size() > 66) {
      const std::string tail = TrimRight(std::string_view(line).substr(66));
      if (tail.size() >= 13 && EndsWithRecordIdentification(tail.substr(0, 13))) line.resize(66);
    }
    std::string text;
    if (n == range.First) {
      text = line.size() > 11 ? TrimRight(std::string_view(line).substr(11)) : std::string();
      const char column11 = line.size() >= 11 ? line[10] : ' ';
      if (column11 != ' ') {
        text.insert(text.begin(), column11);
        if (column11 != '(') result.UsesPointers = true;
      }
    } else {
      text = Trim(line);
    }
    result.Lines.push_back(TrimRight(text));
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
