/*
 * Implements the two curve sources: one reads fields from the editor's lines through a data-table
 * index entry, the other from the data sheet's cells. Both turn field text into numbers through
 * ChartNumber, and both return empty text for a row or column outside their bounds.
 */
#include "charts/curve_source.h"

#include <algorithm>
#include <cmath>

#include "core/exfor_number.h"
#include "core/keyword_lookup.h"
#include "core/records.h"

namespace quillet {

std::optional<double> ChartNumber(const std::string& text) { return ReadExforNumber(text); }

// Value is always derived from Text, so an override of Text changes both.
std::optional<double> CurveSource::Value(int row, int column) const { return ChartNumber(Text(row, column)); }

std::vector<std::string> CurveSource::Headings() const {
  std::vector<std::string> headings;
  for (int k = 1; k <= ColumnCount(); ++k) headings.push_back(Heading(k));
  return headings;
}

// A negative Fields gives no columns, and one above kMaxTableColumns is cut to it.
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
  // Headings and units come back as the cell holds them, untrimmed, unlike the data fields.
  return column >= 1 && column <= ColumnCount() ? sheet_.Cell(kHeadingRow, column) : std::string();
}

std::string SheetCurveSource::Units(int column) const {
  return column >= 1 && column <= ColumnCount() ? sheet_.Cell(kUnitRow, column) : std::string();
}

std::string SheetCurveSource::Text(int row, int column) const {
  // Outside the data rows or columns the text is empty.
  if (row < FirstRow() || row > LastRow() || column < 1 || column > ColumnCount()) return {};
  return Trim(sheet_.Cell(row, column));
}

}  // namespace quillet
