// What curve building hands to the chart view: the operations that clear the chart, start a curve's
// series in the next colour, add points and error bars to them and finish an addition of curves,
// and the information and axis title texts.
//
// The curve builder (the "Data Plotting" and "Data Chart" windows) only decides which curves exist
// and which points they hold; the chart view implements ChartSink, keeps the series and draws them.
// Tests of curve building record the calls with a sink of their own. Texts are Windows-1251 bytes.
#pragma once

#include <string>

namespace quillet {

class ChartSink {
 public:
  virtual ~ChartSink() = default;

  // Removes every series and extra axis, empties the titles, the information and statistics
  // texts, undoes any zoom and resets the curve bookkeeping.
  virtual void ClearChart() = 0;
  // Resets the colour cursor, the curve count and the per-curve series counts alone.
  virtual void ResetCurveBookkeeping() = 0;
  // Removes every series together with the extra axes that earlier curves added.
  virtual void RemoveAllSeries() = 0;
  // Back to "Single Axis" when "Multiple Axes" is chosen.
  virtual void UseSingleAxis() = 0;

  // Moves the colour cursor to the next colour of the palette (after the last, back to the first).
  virtual void AdvanceColourCursor() = 0;
  // Start a series in the current colour: a line series starts a new curve; the error series join
  // the current curve.
  virtual void AddCurveSeries(const std::string& title) = 0;
  virtual void AddXErrorSeries(const std::string& title) = 0;
  virtual void AddYErrorSeries(const std::string& title) = 0;
  // The name of the current curve in the legend of a printed or exported chart.
  virtual void SetCurveLegend(const std::string& legend) = 0;

  // Points of the current curve: a point of its line series; the two ends of an abscissa error
  // bar at height y; an ordinate error bar at x from low to high.
  virtual void AddLinePoint(double x, double y) = 0;
  virtual void AddXErrorBar(double xLow, double xHigh, double y) = 0;
  virtual void AddYErrorBar(double x, double low, double high) = 0;

  // Called after every addition of curves: drops series without points, regroups by colour, resets
  // the view's scales and tools.
  virtual void FinishCurves(bool hasXErrors, bool hasYErrors) = 0;

  virtual std::string ReactionText() const = 0;
  virtual std::string StatusText() const = 0;
  virtual std::string LeftAxisTitle() const = 0;
  virtual std::string BottomAxisTitle() const = 0;
  virtual void SetReactionText(const std::string& text) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetLeftAxisTitle(const std::string& text) = 0;
  virtual void SetBottomAxisTitle(const std::string& text) = 0;
};

}  // namespace quillet
