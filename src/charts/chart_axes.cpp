#include "charts/chart_axes.h"

namespace quillet {

AxisStyle InitialLeftAxisStyle() {
  AxisStyle style;
  style.exponentLabels = true;
  style.minorGrid = true;
  return style;
}

AxisStyle InitialBottomAxisStyle() { return AxisStyle{}; }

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
  const double band = 100.0 / curves;
  for (int i = 0; i < curves; ++i) bands.push_back({i * band, i + 1 == curves ? 100.0 : (i + 1) * band, i});
  return bands;
}

CursorPosition KeepCursorInView(CursorPosition cursor, AxisRange bottom, AxisRange left) {
  if (cursor.x < bottom.minimum || cursor.x > bottom.maximum) cursor.x = (bottom.minimum + bottom.maximum) / 2;
  if (cursor.y > left.maximum - 5 || cursor.y < left.minimum + 5) cursor.y = (left.minimum + left.maximum) / 2;
  return cursor;
}

PixelRect ZoomInRect(PixelRect plot) {
  if (plot.right - plot.left <= 2 * kZoomStepPixels || plot.bottom - plot.top <= 2 * kZoomStepPixels) return plot;
  return {plot.left + kZoomStepPixels, plot.top + kZoomStepPixels, plot.right - kZoomStepPixels,
          plot.bottom - kZoomStepPixels};
}

PixelRect ZoomOutRect(PixelRect plot) {
  return {plot.left - kZoomStepPixels, plot.top - kZoomStepPixels, plot.right + kZoomStepPixels,
          plot.bottom + kZoomStepPixels};
}

}  // namespace quillet
