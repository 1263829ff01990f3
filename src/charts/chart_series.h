// The series of a chart as the chart view keeps them, and what is computed from one series: its
// points in ascending X order, its kind, colour, curve and group, and the statistics text shown
// for it.
//
// A curve is a line series with, when the table has errors, an abscissa error series and an
// ordinate error series behind it. The view draws what these records hold; the records are filled
// through ChartModel.
#pragma once

#include <string>
#include <vector>

#include "charts/chart_palette.h"

namespace quillet {

enum class SeriesKind { Line, XError, YError };

// Line series: the point (x, y); low and high equal y.
// Abscissa error series: a bar at height y from low to high in X; x is the bar's middle.
// Ordinate error series: a bar at x from low to high in Y; y is the bar's middle.
struct ChartPoint {
  double x = 0;
  double y = 0;
  double low = 0;
  double high = 0;
  friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSeries {
  SeriesKind kind = SeriesKind::Line;
  std::string title;
  Rgb colour;
  // Which curve the series belongs to: every line series starts a curve with a new number.
  int curve = 0;
  // The position in the series list of the first series of its group.
  int curveTag = 0;
  bool showValues = false;
  // A line series: the curve's name in the legend of a printed or exported chart.
  std::string legend;
  std::vector<ChartPoint> points;

  // Keeps the points in ascending X order; a point with an X already present goes after it.
  void AddPoint(const ChartPoint& point);
};

// Value labels are for curves, never for error series, whose titles hold "(".
bool CanShowValues(const std::string& title);

// What the group "Statistic Information" shows for a series.
struct SeriesStatistics {
  std::string caption;     // "Statistic Information " + title
  std::string firstPoint;  // X and Y of the point with the smallest X, joined by ",  "
  std::string lastPoint;   // the same for the point with the largest X
  std::string text;        // five lines on the Y values, joined by "\n"
  friend bool operator==(const SeriesStatistics&, const SeriesStatistics&) = default;
};

// The statistics of a series: the point count, the maximum and minimum of Y with the 0-based
// position of their first occurrence, an empty line and the range. An empty series gives the
// caption and the count 0 only.
SeriesStatistics StatisticsOf(const ChartSeries& series);

// The empty statistics panel (no series): caption "Statistic Information", empty texts.
SeriesStatistics EmptyStatistics();

}  // namespace quillet
