// Turning the rows of a table into curves on the chart view: one curve, or one curve for every run
// of rows with the same value of one or two invariable-parameter columns, each a line series with
// an abscissa error series (when an "Error" column is chosen for X) and an ordinate error series
// (the same for Y), all handed to a ChartSink in that order.
//
// CurveBuilder holds the choice, the derived flags and the source for one addition of curves;
// BuildCurves() walks the rows, StartCurve() opens a curve and PlotRow() adds one row's point and
// bars to the curve last opened. The two chart commands (chart_commands.h) set the sink up around
// it.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "charts/chart_sink.h"
#include "charts/curve_choice.h"
#include "charts/curve_source.h"

namespace quillet {

// The lengths of an error bar below and above (or left and right of) a value: e1 from the error
// column, e2 from the maximum error column for an asymmetric error (0 when it is not a number or
// not chosen) and e1 otherwise; a percent error is taken of the value. None when the error field is
// not a number or is 0: the point is drawn without that bar.
struct ErrorColumns {
  int Column = 0;
  bool Asymmetric = false;
  int MaxColumn = 0;
  bool Percent = false;
};
std::optional<std::pair<double, double>> ErrorLengths(const CurveSource& source, int row, const ErrorColumns& error,
                                                      double value);

class CurveBuilder {
 public:
  CurveBuilder(const CurveSource& source, const CurveChoice& choice, ChartSink& sink);

  const CurveFlags& Flags() const { return flags_; }

  // Moves to the next colour and starts the curve's series: the line series, then the error series
  // the flags ask for.
  void StartCurve(const std::string& lineTitle, const std::string& xErrorTitle, const std::string& yErrorTitle);
  // Adds the row's point and bars to the current curve; a row whose X or Y is not a number adds
  // nothing.
  void PlotRow(int row);
  // Every row of the source, in curves by the chosen parameters.
  void BuildCurves();

 private:
  void BuildOneCurve();
  void BuildByParameter(int column);
  void BuildByTwoParameters();
  std::string ErrorTitle(int errorColumn, const std::string& inside) const;
  void StartCurveWith(const std::string& lineTitle, const std::string& inside, const std::string& parameters);

  const CurveSource& source_;
  CurveChoice choice_;
  ChartSink& sink_;
  CurveFlags flags_;
};

}  // namespace quillet
