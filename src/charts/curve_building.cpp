/*
 * Builds chart curves from a CurveSource by sending series, points and bars to a ChartSink.
 * BuildCurves makes one curve, one curve per run of equal values in one parameter column, or one
 * per run of equal value pairs in two. Each new run calls StartCurveWith, which opens the line and
 * error series and sets the legend; PlotRow then adds each row's point and error bars to the curve
 * last opened. The flags derived once in the constructor decide which error series exist and how
 * ErrorLengths reads the error columns.
 */
#include "charts/curve_building.h"

#include <algorithm>

#include "charts/chart_texts.h"

namespace quillet {

std::optional<std::pair<double, double>> ErrorLengths(const CurveSource& source, int row, const ErrorColumns& error,
                                                      double value) {
  const std::optional<double> minimum = source.Value(row, error.Column);
  // A non-number or zero minimum error means no bar, even when an asymmetric maximum column holds
  // a nonzero value.
  if (!minimum || *minimum == 0.0) return std::nullopt;
  double e1 = *minimum;
  double e2 = e1;
  // An asymmetric error with no maximum column, or a non-number there, gives a zero upper length:
  // minimum 2 on x 10 yields a bar from 8 to 10.
  if (error.Asymmetric) e2 = error.MaxColumn > 0 ? source.Value(row, error.MaxColumn).value_or(0.0) : 0.0;
  if (error.Percent) {
    // Percent lengths scale with the value: value 200 and error 5 give 10 on each side.
    e1 = value / 100.0 * e1;
    e2 = value / 100.0 * e2;
  }
  return std::make_pair(e1, e2);
}

CurveBuilder::CurveBuilder(const CurveSource& source, const CurveChoice& choice, ChartSink& sink)
    : source_(source),
      choice_(choice),
      sink_(sink),
      flags_(DeriveFlags(choice, [&source](int column) { return source.Units(column); })) {}

void CurveBuilder::StartCurve(const std::string& lineTitle, const std::string& xErrorTitle, const std::string& yErrorTitle) {
  sink_.AdvanceColourCursor();
  sink_.AddCurveSeries(lineTitle);
  if (flags_.HasXError) sink_.AddXErrorSeries(xErrorTitle);
  if (flags_.HasYError) sink_.AddYErrorSeries(yErrorTitle);
}

void CurveBuilder::PlotRow(int row) {
  const std::optional<double> x = source_.Value(row, choice_.XColumn);
  const std::optional<double> y = source_.Value(row, choice_.YColumn);
  if (!x || !y) return;
  sink_.AddLinePoint(*x, *y);
  if (flags_.HasXError) {
    const ErrorColumns error{choice_.XErrorColumn, flags_.XErrorAsymmetric, choice_.XMaxErrorColumn, flags_.XErrorPercent};
    if (const auto lengths = ErrorLengths(source_, row, error, *x)) {
      // minmax keeps low below high when lengths are negative: x 10 with a symmetric error of -3
      // gives 13 and 7, sent as 7 to 13.
      const auto [low, high] = std::minmax({*x - lengths->first, *x + lengths->second});
      sink_.AddXErrorBar(low, high, *y);
    }
  }
  if (flags_.HasYError) {
    const ErrorColumns error{choice_.YErrorColumn, flags_.YErrorAsymmetric, choice_.YMaxErrorColumn, flags_.YErrorPercent};
    if (const auto lengths = ErrorLengths(source_, row, error, *y)) {
      const auto [low, high] = std::minmax({*y - lengths->first, *y + lengths->second});
      sink_.AddYErrorBar(*x, low, high);
    }
  }
}

void CurveBuilder::BuildCurves() {
  // Column 0 means no parameter, so either column alone groups rows by that one.
  const bool first = choice_.Param1Column > 0;
  const bool second = choice_.Param2Column > 0;
  if (first && second)
    BuildByTwoParameters();
  else if (first || second)
    BuildByParameter(first ? choice_.Param1Column : choice_.Param2Column);
  else
    BuildOneCurve();
}

std::string CurveBuilder::ErrorTitle(int errorColumn, const std::string& inside) const {
  return source_.Heading(errorColumn) + "(" + inside + ")";
}

void CurveBuilder::StartCurveWith(const std::string& lineTitle, const std::string& inside, const std::string& parameters) {
  // Each error title is that error column's heading with the run's text in parentheses, e.g.
  // heading DATA-ERR and text 300 give DATA-ERR(300).
  StartCurve(lineTitle, ErrorTitle(choice_.XErrorColumn, inside), ErrorTitle(choice_.YErrorColumn, inside));
  sink_.SetCurveLegend(CurveLegend(source_.Label(), parameters, source_.Heading(choice_.YColumn)));
}

void CurveBuilder::BuildOneCurve() {
  const std::string yHeading = source_.Heading(choice_.YColumn);
  StartCurveWith(yHeading, yHeading, "");
  // The curve is opened even when LastRow is below FirstRow, leaving it without points.
  for (int row = source_.FirstRow(); row <= source_.LastRow(); ++row) PlotRow(row);
}

void CurveBuilder::BuildByParameter(int column) {
  const std::string prefix = source_.Heading(column) + ": ";
  std::optional<double> current;
  for (int row = source_.FirstRow(); row <= source_.LastRow(); ++row) {
    const std::optional<double> value = source_.Value(row, column);
    // A row whose parameter is not a number is skipped and does not end the current run.
    if (!value) continue;
    // A new curve starts only when the value differs from the last numeric row, so values 1, 1, 2,
    // 1 make three curves, not two.
    if (!current || *value != *current) {
      // The title takes the first row's text, so 1.0 and 1.00 share one curve titled with
      // whichever came first.
      const std::string text = source_.Text(row, column);
      StartCurveWith(prefix + text, text, prefix + text);
      current = value;
    }
    PlotRow(row);
  }
}

void CurveBuilder::BuildByTwoParameters() {
  const std::string prefix1 = source_.Heading(choice_.Param1Column) + ": ";
  const std::string prefix2 = source_.Heading(choice_.Param2Column) + ": ";
  std::optional<std::pair<double, double>> current;
  for (int row = source_.FirstRow(); row <= source_.LastRow(); ++row) {
    const std::optional<double> value1 = source_.Value(row, choice_.Param1Column);
    const std::optional<double> value2 = source_.Value(row, choice_.Param2Column);
    // A row missing either parameter is skipped without ending the run.
    if (!value1 || !value2) continue;
    const std::pair<double, double> pair{*value1, *value2};
    // A change in either value starts a new curve.
    if (!current || pair != *current) {
      const std::string text1 = source_.Text(row, choice_.Param1Column);
      const std::string text2 = source_.Text(row, choice_.Param2Column);
      const std::string title = prefix1 + text1 + "; " + prefix2 + text2;
      // The error titles join the two texts with a bare semicolon inside the parentheses, while
      // the line title and legend use the prefixed form.
      StartCurveWith(title, text1 + ";" + text2, title);
      current = pair;
    }
    PlotRow(row);
  }
}

}  // namespace quillet
