#include "charts/curve_source.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/keyword_lookup.h"
#include "core/records.h"

namespace quillet {

namespace {

bool IsSign(char c) { return c == '+' || c == '-'; }

// The FORTRAN forms of a table field in the C form: blanks between the mantissa and the exponent
// dropped ("2.53   -08", "1.40    E-01") and the "E" of an exponent that is only a sign put in
// ("1.4-1"). Empty when the text has blanks anywhere else.
std::string FortranToC(const std::string& text) {
  std::string joined = text;
  if (const std::size_t blank = text.find(' '); blank != std::string::npos) {
    const std::string tail = Trim(std::string_view(text).substr(blank));
    if (tail.empty() || tail.find(' ') != std::string::npos) return {};
    if (!IsSign(tail.front()) && tail.front() != 'E' && tail.front() != 'e') return {};
    joined = text.substr(0, blank) + tail;
  }
  if (joined.find_first_of("Ee") != std::string::npos) return joined;
  for (std::size_t i = 1; i < joined.size(); ++i)
    if (IsSign(joined[i]) && (std::isdigit(static_cast<unsigned char>(joined[i - 1])) != 0 || joined[i - 1] == '.'))
      return joined.substr(0, i) + "E" + joined.substr(i);
  return joined;
}

}  // namespace

std::optional<double> ChartNumber(const std::string& text) {
  const std::string trimmed = Trim(text);
  std::optional<double> value = ParseNumber(trimmed);
  if (!value) {
    const std::string c = FortranToC(trimmed);
    if (!c.empty() && c != trimmed) value = ParseNumber(c);
  }
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<double> CurveSource::Value(int row, int column) const { return ChartNumber(Text(row, column)); }

std::vector<std::string> CurveSource::Headings() const {
  std::vector<std::string> headings;
  for (int k = 1; k <= ColumnCount(); ++k) headings.push_back(Heading(k));
  return headings;
}

int IndexCurveSource::ColumnCount() const { return std::clamp(table_.Fields, 0, kMaxTableColumns); }

std::string IndexCurveSource::Heading(int column) const {
  return column >= 1 && column <= ColumnCount() ? table_.Headings[static_cast<std::size_t>(column - 1)] : std::string();
}

std::string IndexCurveSource::Units(int column) const {
  return column >= 1 && column <= ColumnCount() ? table_.Units[static_cast<std::size_t>(column - 1)] : std::string();
}

bool IndexCurveSource::Inside(int row, int column) const {
  return row >= FirstRow() && row <= LastRow() && column >= 1 && column <= ColumnCount();
}

std::string IndexCurveSource::Text(int row, int column) const {
  if (!Inside(row, column)) return {};
  const int rowLine = table_.FirstDataLine + (row - 1) * table_.LinesPerRow;
  return DataFieldText(lines_, rowLine, column);
}

std::string SheetCurveSource::Heading(int column) const {
  return column >= 1 && column <= ColumnCount() ? sheet_.Cell(kHeadingRow, column) : std::string();
}

std::string SheetCurveSource::Units(int column) const {
  return column >= 1 && column <= ColumnCount() ? sheet_.Cell(kUnitRow, column) : std::string();
}

std::string SheetCurveSource::Text(int row, int column) const {
  if (row < FirstRow() || row > LastRow() || column < 1 || column > ColumnCount()) return {};
  return Trim(sheet_.Cell(row, column));
}

}  // namespace quillet
