// Where the curves' values come from: a table of the data-table index read from the page's lines
// ("Data Plotting") or the data table editor's sheet ("Data Chart"). Both give their rows in order,
// the headings and units of their columns, and each field as its trimmed text and as a number.
// A number has "." as the decimal separator and an optional exponent, written as EXFOR's formats
// manual allows: with "E" ("1.4E-1"), as a sign alone ("1.4-1"), or apart from the mantissa by
// blanks ("1.40    E-01", "2.53   -08"). A blank field, any other text, a column outside the table
// and a text that reads as infinity or NaN (which no axis could show) are not numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/editor_lines.h"
#include "tables/data_index.h"
#include "tables/data_sheet.h"

namespace quillet {

class CurveSource {
 public:
  virtual ~CurveSource() = default;
  // Columns 1 to ColumnCount(); rows FirstRow() to LastRow() (none when LastRow() < FirstRow()).
  virtual int ColumnCount() const = 0;
  virtual int FirstRow() const = 0;
  virtual int LastRow() const = 0;
  // Empty outside the table.
  virtual std::string Heading(int column) const = 0;
  virtual std::string Units(int column) const = 0;
  // The field of that row and column, trimmed; empty outside the table.
  virtual std::string Text(int row, int column) const = 0;
  virtual std::optional<double> Value(int row, int column) const;
  // The table's name in a chart's legend: "SUBENTRY " and its number; empty for the sheet, the
  // one table of its chart.
  virtual std::string Label() const { return {}; }

  // The headings of columns 1 to ColumnCount(), as the column lists show them.
  std::vector<std::string> Headings() const;
};

// The number a field's text gives a chart, or none.
std::optional<double> ChartNumber(const std::string& text);

// Rows 1 to Rows of an index entry: row r begins at line FirstDataLine + (r-1) * LinesPerRow. The
// columns are the entry's Fields, at most the 18 a table can hold.
class IndexCurveSource : public CurveSource {
 public:
  IndexCurveSource(const EditorLines& lines, const TSubInfRec& table) : lines_(lines), table_(table) {}
  int ColumnCount() const override;
  int FirstRow() const override { return 1; }
  int LastRow() const override { return table_.Rows; }
  std::string Heading(int column) const override;
  std::string Units(int column) const override;
  std::string Text(int row, int column) const override;
  std::string Label() const override { return SubentryCaption(table_); }

 private:
  bool Inside(int row, int column) const;

  const EditorLines& lines_;
  const TSubInfRec& table_;
};

// Rows 3 to the sheet's row count; headings from row 1, units from row 2.
class SheetCurveSource : public CurveSource {
 public:
  explicit SheetCurveSource(const TDataSheet& sheet) : sheet_(sheet) {}
  int ColumnCount() const override { return sheet_.ColumnCount(); }
  int FirstRow() const override { return kFirstDataRow; }
  int LastRow() const override { return sheet_.RowCount(); }
  std::string Heading(int column) const override;
  std::string Units(int column) const override;
  std::string Text(int row, int column) const override;

 private:
  const TDataSheet& sheet_;
};

}  // namespace quillet
