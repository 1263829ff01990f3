// The rules of the chart's axes as data: how a linear and a logarithmic axis look, which band of
// the plotting height each ordinate axis covers in "Multiple Axes" mode, the rectangles of
// "Zoom In" and "Zoom Out", and where the marker cursor goes when it leaves the visible ranges.
//
// The chart view applies these records to its plotting library; the tests check them as tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/chart_series.h"

namespace quillet {

inline constexpr const char* kLinearValueFormat = "0.#####";
inline constexpr const char* kLogValueFormat = "#.0\"x10\"E+0##";

// The value formats offered by "Scale of Axes".
inline const std::vector<std::string> kAxisValueFormats = {"0.#####", "0.0", "0.#", "#,##0.00", "#.0\"x10\"E+0"};

struct AxisStyle {
  bool logarithmic = false;
  int logBase = 10;
  bool exponentLabels = false;
  std::string valueFormat = kLinearValueFormat;
  int minorTicks = 4;
  bool minorGrid = false;
  // The step between labelled ticks; 0 lets the chart choose.
  double increment = 0;
  friend bool operator==(const AxisStyle&, const AxisStyle&) = default;
};

// The left axis of a new chart: "0.#####" with exponent labels, 4 minor ticks, dotted minor grid.
AxisStyle InitialLeftAxisStyle();
// The bottom axis of a new chart: linear, "0.#####", 4 minor ticks.
AxisStyle InitialBottomAxisStyle();
// "Logarithmic ... Scale" on: base 10, exponent labels, the "x10" format, 8 minor ticks and a
// visible minor grid; off: linear, no exponent labels, "0.#####", 4 minor ticks, no minor grid.
// Only the scale settings change; anything else of the axis stays.
AxisStyle WithLogarithmicScale(AxisStyle style, bool logarithmic);

// One ordinate axis of "Multiple Axes": the band of the plotting height it covers, in percent
// counted from the top, and the 0-based curve it shows.
struct AxisBand {
  double startPercent = 0;
  double endPercent = 100;
  int curve = 0;
  friend bool operator==(const AxisBand&, const AxisBand&) = default;
};

// The bands for a number of curves: with more than one curve, the left axis over the first
// 100/n percent with curve 0, then one extra axis per further curve, each over the next band.
// With one curve or none there is no split: one band over the whole height.
std::vector<AxisBand> MultipleAxisBands(int curves);

// The least height in pixels of one band of "Multiple Axes", its margins included: room for two
// or three tick labels and the curve's name, so that twelve curves stay readable in a window of
// ordinary size.
inline constexpr double kMinimumBandPixels = 30;

// How many bands of at least kMinimumBandPixels the plotting height holds (at least one).
int BandsThatFit(double plottingHeight);

// The message when "Multiple Axes" is asked for more curves than fit; empty when they fit.
std::string MultipleAxesMessage(int curves, double plottingHeight);

struct AxisRange {
  double minimum = 0;
  double maximum = 0;
  friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

struct CursorPosition {
  double x = 0;
  double y = 0;
  friend bool operator==(const CursorPosition&, const CursorPosition&) = default;
};

// The marker cursor stands on a point of the series it follows (points in ascending X order). It
// stays where it is while both its X and its Y lie within the ranges shown. Otherwise it goes to
// the point shown whose X is nearest the middle of the bottom range; when no point is shown, to the
// point within the bottom range nearest that middle; when there is none either, to the middle of
// both ranges.
CursorPosition KeepCursorInView(CursorPosition cursor, AxisRange bottom, AxisRange left,
                                const std::vector<ChartPoint>& points);

// One axis as "Scale of Axes" shows and changes it.
struct AxisSettings {
  AxisRange range;
  bool automatic = true;
  AxisStyle style;
  // The title the axis shows.
  std::string title;
};

// The fields of one group of "Scale of Axes" as typed.
struct AxisScaleEntry {
  std::string minimum;
  std::string maximum;
  std::string increment;
  int minorTicks = 0;
  std::string valueFormat;
};

// A field of "Scale of Axes" as a number: "." as the decimal point, an optional exponent, blanks
// around it allowed; nothing when the text does not read as a finite number.
std::optional<double> ReadScaleNumber(const std::string& text);

// "OK" of "Scale of Axes" on one axis: automatic scaling goes off; minimum, maximum and increment
// change only where their text reads as a number (a negative increment is not one); the minor
// tick count and the value format are taken as given.
void ApplyAxisScale(AxisSettings& axis, const AxisScaleEntry& entry);

// A rectangle in pixels of the plotting area.
struct PixelRect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

inline constexpr double kZoomStepPixels = 5;

// "Zoom In": the plotting rectangle shrunk by 5 px on every side; "Zoom Out": grown by 5 px.
// A rectangle too small to shrink stays as it is.
PixelRect ZoomInRect(PixelRect plot);
PixelRect ZoomOutRect(PixelRect plot);

}  // namespace quillet
