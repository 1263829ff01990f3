/*
 * Computes the axis rules of the chart as plain values: the styles of new and logarithmic axes,
 * the height bands of "Multiple Axes" and whether they fit, where the marker cursor moves when it
 * leaves the ranges, the reading and applying of typed "Scale of Axes" fields, and the two zoom
 * rectangles. No function keeps state between calls. Each takes its inputs by value or const
 * reference and returns a result, except ApplyAxisScale, which changes the axis it is given.
 */
#include "charts/chart_axes.h"

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quillet {

AxisStyle InitialLeftAxisStyle() {
  AxisStyle style;
  style.exponentLabels = true;
  style.minorGrid = true;
  return style;
}

AxisStyle InitialBottomAxisStyle() { return AxisStyle{}; }

// Every scale setting is overwritten whatever it held before, so turning a logarithmic axis back
// to linear restores "0.#####", 4 minor ticks and no minor grid; the increment and the title-free
// rest of the style are kept.
AxisStyle WithLogarithmicScale(AxisStyle style, bool logarithmic) {
  style.logarithmic = logarithmic;
  style.logBase = 10;
  style.exponentLabels = logarithmic;
  style.valueFormat = logarithmic ? kLogValueFormat : kLinearValueFormat;
  style.minorTicks = logarithmic ? 8 : 4;
  style.minorGrid = logarithmic;
  return style;
}

std::vector<AxisBand> MultipleAxisBands(int curves) {
  if (curves < 2) return {AxisBand{}};
  std::vector<AxisBand> bands;
  // Bands are equal slices of 100 percent, and the last one ends at exactly 100 so rounding cannot
  // leave a gap: 3 curves give 0–33.3, 33.3–66.7 and 66.7–100 for curves 0, 1 and 2.
  const double band = 100.0 / curves;
  for (int i = 0; i < curves; ++i) bands.push_back({i * band, i + 1 == curves ? 100.0 : (i + 1) * band, i});
  return bands;
}

int BandsThatFit(double plottingHeight) {
  // A height of 95 px gives floor(95 / 30) = 3 bands; any height under 30 px, including zero or a
  // negative one, still counts as one band.
  return std::max(1, static_cast<int>(std::floor(plottingHeight / kMinimumBandPixels)));
}

std::string MultipleAxesMessage(int curves, double plottingHeight) {
  const int fit = BandsThatFit(plottingHeight);
  // For 5 curves in 95 px, fit is 3, so the message names 5 curves and room for 3.
  if (curves <= fit) return {};
  return "Multiple Axes gives each curve a band of its own: " + std::to_string(curves) +
         " curves need a taller chart, this one has room for " + std::to_string(fit) +
         ". Enlarge the window or delete curves.";
}

namespace {

bool Within(double value, AxisRange range) { return value >= range.minimum && value <= range.maximum; }

}  // namespace

CursorPosition KeepCursorInView(CursorPosition cursor, AxisRange bottom, AxisRange left,
                                const std::vector<ChartPoint>& points) {
  if (Within(cursor.x, bottom) && Within(cursor.y, left)) return cursor;
  const double middle = (bottom.minimum + bottom.maximum) / 2;
  const ChartPoint* shown = nullptr;
  const ChartPoint* inRange = nullptr;
  // Two candidates are tracked by the distance of their X from the middle: inRange among points
  // whose X is in the bottom range, shown among those whose Y is also in the left range. Only a
  // strictly smaller distance replaces a candidate, so a tie keeps the earlier point.
  for (const ChartPoint& point : points) {
    if (!Within(point.x, bottom)) continue;
    const double distance = std::abs(point.x - middle);
    if (inRange == nullptr || distance < std::abs(inRange->x - middle)) inRange = &point;
    if (Within(point.y, left) && (shown == nullptr || distance < std::abs(shown->x - middle))) shown = &point;
  }
  if (const ChartPoint* point = shown != nullptr ? shown : inRange) return {point->x, point->y};
  // With no point inside a bottom range of 0..10 and a left range of 2..4, the cursor goes to (5,
  // 3).
  return {middle, (left.minimum + left.maximum) / 2};
}

std::optional<double> ReadScaleNumber(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string trimmed = text.substr(first, last - first + 1);
  // Only plain decimal numbers: no hexadecimal, "inf" or "nan" that strtod would also take.
  if (trimmed.find_first_not_of("0123456789.+-eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(trimmed.c_str(), &end);
  // The end check refuses text that strtod reads only in part, such as "1.2.3" or a lone "e";
  // ERANGE and the finiteness check refuse values out of range, such as "1e999".
  if (end != trimmed.c_str() + trimmed.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

void ApplyAxisScale(AxisSettings& axis, const AxisScaleEntry& entry) {
  // Automatic scaling goes off even when no field reads as a number, so an entry left all blank
  // still fixes the current range.
  axis.automatic = false;
  // Minimum and maximum are not compared with each other: a minimum above the maximum is stored as
  // typed.
  if (const auto maximum = ReadScaleNumber(entry.maximum)) axis.range.maximum = *maximum;
  if (const auto minimum = ReadScaleNumber(entry.minimum)) axis.range.minimum = *minimum;
  if (const auto increment = ReadScaleNumber(entry.increment); increment && *increment >= 0)
    axis.style.increment = *increment;
  axis.style.minorTicks = entry.minorTicks;
  axis.style.valueFormat = entry.valueFormat;
}

PixelRect ZoomInRect(PixelRect plot) {
  // A side of 10 px or less could not lose 5 px at each end and keep a positive size, so such a
  // rectangle is returned unchanged.
  if (plot.right - plot.left <= 2 * kZoomStepPixels || plot.bottom - plot.top <= 2 * kZoomStepPixels) return plot;
  return {plot.left + kZoomStepPixels, plot.top + kZoomStepPixels, plot.right - kZoomStepPixels,
          plot.bottom - kZoomStepPixels};
}

// Growing has no limit, so the rectangle can extend past the widget.
PixelRect ZoomOutRect(PixelRect plot) {
  return {plot.left - kZoomStepPixels, plot.top - kZoomStepPixels, plot.right + kZoomStepPixels,
          plot.bottom + kZoomStepPixels};
}

}  // namespace quillet
