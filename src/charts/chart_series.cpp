/*
 * Keeps each series' points ordered by X as they arrive, and turns a series into the texts of the
 * statistics panel, writing every number with FormatChartNumber.
 */
#include "charts/chart_series.h"

#include <algorithm>

#include "charts/chart_number.h"

namespace quillet {

namespace {

const std::string kStatisticCaption = "Statistic Information";

std::string PointText(const ChartPoint& point) {
  return FormatChartNumber(point.x) + ",  " + FormatChartNumber(point.y);
}

}  // namespace

void ChartSeries::AddPoint(const ChartPoint& point) {
  // Tables are mostly in ascending order: appending is the common case.
  if (points.empty() || !(point.x < points.back().x)) {
    points.push_back(point);
    return;
  }
  // upper_bound finds the first point with a larger X, so among equal X the new point goes last:
  // adding X 3 to 1, 3, 5 puts it before 5.
  const auto at = std::upper_bound(points.begin(), points.end(), point.x,
                                   [](double x, const ChartPoint& p) { return x < p.x; });
  points.insert(at, point);
}

bool CanShowValues(const std::string& title) { return title.find('(') == std::string::npos; }

SeriesStatistics EmptyStatistics() { return {kStatisticCaption, {}, {}, {}}; }

SeriesStatistics StatisticsOf(const ChartSeries& series) {
  SeriesStatistics stats;
  stats.caption = kStatisticCaption + " " + series.title;
  if (series.points.empty()) {
    stats.text = "Number of values: 0";
    return stats;
  }
  // These are the smallest and largest X, because the points are kept sorted.
  stats.firstPoint = PointText(series.points.front());
  stats.lastPoint = PointText(series.points.back());
  std::size_t maxAt = 0;
  std::size_t minAt = 0;
  // Strict comparisons keep the first occurrence of a tied Y, reported at its 0-based index.
  for (std::size_t i = 1; i < series.points.size(); ++i) {
    if (series.points[i].y > series.points[maxAt].y) maxAt = i;
    if (series.points[i].y < series.points[minAt].y) minAt = i;
  }
  const double maximum = series.points[maxAt].y;
  const double minimum = series.points[minAt].y;
  stats.text = "Number of values: " + std::to_string(series.points.size()) + "\n" +
               "Maximum value: " + FormatChartNumber(maximum) + " at position " + std::to_string(maxAt) + "\n" +
               "Minimum value: " + FormatChartNumber(minimum) + " at position " + std::to_string(minAt) + "\n" +
               "\n" + "Range: " + FormatChartNumber(maximum - minimum);
  return stats;
}

}  // namespace quillet
