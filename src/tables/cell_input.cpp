#include "tables/cell_input.h"

#include "tables/cell_value.h"

namespace quillet {

namespace {

bool IsBlankOrControl(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte <= ' ' || byte == 127;
}

std::string_view TrimStart(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  return text;
}

// Runs of blanks and control characters (tabs among them) become one blank; the ends are trimmed.
std::string CollapseBlankRuns(std::string_view text) {
  std::string out;
  bool blank = false;
  for (const char ch : text) {
    if (IsBlankOrControl(ch)) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += ch;
  }
  return out;
}

}  // namespace

std::string TrimControls(std::string_view text) {
  text = TrimStart(text);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

CellInput::CellInput(TDataSheet& sheet, Corrector& corrector, Prompter& prompter)
    : sheet_(sheet), corrector_(corrector), prompter_(prompter), kinds_(DeriveColumnKinds(sheet)) {}

bool CellInput::Put(int row, int column, std::string_view text, bool check) {
  if (stopped_) return false;
  if (column > MaxTableColumns) {
    if (!text.empty()) ++dropped_;
    return true;
  }
  std::string value(text);
  if (check && !value.empty()) {
    InputValue checked = CheckInputValue(value, row, column, kinds_, sheet_, corrector_, prompter_);
    value = std::move(checked.text);
    stopped_ = checked.stop;
  }
  sheet_.SetCell(row, column, NormalizeCellValue(value, row, CellSource::Program));
  return !stopped_;
}

bool SplitLineIntoCells(std::string_view line, int row, int startColumn, std::string_view separator,
                        CellInput& input) {
  std::string text(TrimStart(line));
  if (text.empty()) return true;
  if (separator == kSpaceSeparator) text = CollapseBlankRuns(text);
  int column = startColumn;
  std::string_view rest = text;
  if (!separator.empty()) {
    for (std::size_t at = rest.find(separator); at != std::string_view::npos; at = rest.find(separator)) {
      if (!input.Put(row, column++, TrimControls(rest.substr(0, at)), true)) return false;
      rest.remove_prefix(at + separator.size());
    }
  }
  const std::string last = TrimControls(rest);
  if (last.empty()) return true;
  return input.Put(row, column, last, true);
}

}  // namespace quillet
