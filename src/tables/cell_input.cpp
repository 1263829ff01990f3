/*
 * Puts incoming text into the sheet cell by cell, and cuts lines of text into fields. CellInput
 * derives the column kinds once at construction. Each Put then runs a non-empty value-row text
 * through CheckInputValue, which may stop the input, and through NormalizeCellValue before storing
 * it; once stopped, every later Put returns false. SplitFields trims a line and cuts it at the
 * separator, and SplitLineIntoCells feeds those fields to Put along one row. IsTitleRow and
 * IsSectionRecordLine let callers recognise lines that hold no data values.
 */
#include "tables/cell_input.h"

#include "core/exfor_number.h"
#include "core/records.h"
#include "tables/cell_value.h"

namespace quillet {

namespace {

// The cast to unsigned matters: as a signed char, a byte above 127 (part of a UTF-8 character)
// would be negative, pass the <= ' ' test and be treated as a blank.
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
    // A blank is written only between two kept characters: a leading run is skipped because out is
    // still empty, and a trailing run is never followed by a character. Example: "  a \t b  "
    // gives "a b".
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
  // Such a text is counted only when non-empty, and the result is still true, so the rest of the
  // line goes on to be split and stored.
  if (column > MaxTableColumns) {
    if (!text.empty()) ++dropped_;
    return true;
  }
  std::string value(text);
  // Rows above kFirstDataRow (headings and units) and empty texts skip the check.
  if (check && !value.empty() && row >= kFirstDataRow) {
    InputValue checked = CheckInputValue(value, row, column, kinds_, sheet_, corrector_, prompter_);
    value = std::move(checked.text);
    // The stop is only recorded here, so the text as the user left it is still stored below; the
    // false result follows the store.
    stopped_ = checked.stop;
  }
  sheet_.SetCell(row, column, NormalizeCellValue(value, row, CellSource::Program));
  return !stopped_;
}

std::vector<std::string> SplitFields(std::string_view line, std::string_view separator) {
  std::vector<std::string> fields;
  // Leading blanks are trimmed first, so an empty or all-blank line yields no fields at all.
  std::string text(TrimStart(line));
  if (text.empty()) return fields;
  // With the blank separator the runs are collapsed first. Without this, "1  2" would give "1", ""
  // and "2" instead of two fields.
  if (separator == kSpaceSeparator) text = CollapseBlankRuns(text);
  std::string_view rest = text;
  if (!separator.empty()) {
    // Every piece before a separator is kept, even when empty. Example with ",": "1,,2," gives
    // "1", "" and "2"; the empty piece after the last comma is dropped below.
    for (std::size_t at = rest.find(separator); at != std::string_view::npos; at = rest.find(separator)) {
      fields.push_back(TrimControls(rest.substr(0, at)));
      rest.remove_prefix(at + separator.size());
    }
  }
  std::string last = TrimControls(rest);
  if (!last.empty()) fields.push_back(std::move(last));
  return fields;
}

// A single cell that reads as an EXFOR number rejects the row. A row whose cells are all empty is
// not a title row either, because text is never set.
bool IsTitleRow(const std::vector<std::string>& cells) {
  bool text = false;
  for (const std::string& cell : cells) {
    const std::string trimmed = TrimControls(cell);
    if (trimmed.empty()) continue;
    if (IsExforNumber(trimmed)) return false;
    text = true;
  }
  return text;
}

int TitleRowCount(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  if (!IsTitleRow(first)) return 0;
  return IsTitleRow(second) ? 2 : 1;
}

bool IsSectionRecordLine(std::string_view line) {
  const std::vector<std::string> fields = SplitFields(line, kSpaceSeparator);
  if (fields.empty()) return false;
  // Examples: "ENDDATA" alone and "DATA 3 5" are section lines; "ENDDATA 3" and "DATA 3" are not.
  if (fields.front() == "ENDDATA") return fields.size() == 1;
  if (fields.front() != "DATA" || fields.size() != 3) return false;
  return ReadsAsInteger(fields[1]) && ReadsAsInteger(fields[2]);
}

bool SplitLineIntoCells(std::string_view line, int row, int startColumn, std::string_view separator,
                        CellInput& input) {
  int column = startColumn;
  // column advances for every field, empty ones included, so the fields keep their positions in
  // the row. Splitting stops at the first Put that reports a stop.
  for (const std::string& field : SplitFields(line, separator))
    if (!input.Put(row, column++, field, true)) return false;
  return true;
}

}  // namespace quillet
