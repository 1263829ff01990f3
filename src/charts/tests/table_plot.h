// For the chart view's tests, pictures and benchmark: plots columns of a real DATA table into a
// ChartSink the plain way (one curve, or one per value of a parameter column; symmetric ordinate
// errors, PER-CENT read as percent of Y). It only feeds the chart view real data; the windows'
// own curve building lives with "Data Plotting" and "Data Chart".
#pragma once

#include <string>

#include "charts/chart_sink.h"
#include "core/editor_lines.h"
#include "core/keyword_lookup.h"
#include "tables/data_index.h"

namespace quillet::testing_support {

struct TablePlot {
  int x = 1;           // 1-based columns; 0 for none
  int y = 2;
  int yError = 0;
  int parameter = 0;
};

inline void PlotTable(ChartSink& sink, const EditorLines& lines, const TSubInfRec& table, const TablePlot& plot) {
  auto heading = [&](int column) { return table.Headings[static_cast<std::size_t>(column - 1)]; };
  auto units = [&](int column) { return table.Units[static_cast<std::size_t>(column - 1)]; };
  sink.UseSingleAxis();
  sink.SetLeftAxisTitle(heading(plot.y) + ", " + units(plot.y) + "  ");
  sink.SetBottomAxisTitle(heading(plot.x) + ", " + units(plot.x) + "  ");
  const bool percent = plot.yError > 0 && units(plot.yError) == "PER-CENT";
  bool started = false;
  double current = 0;
  auto start = [&](const std::string& title) {
    sink.AdvanceColourCursor();
    sink.AddCurveSeries(title);
    if (plot.yError > 0) sink.AddYErrorSeries(heading(plot.yError) + "(" + title + ")");
    started = true;
  };
  if (plot.parameter == 0) start(heading(plot.y));
  for (int row = 1; row <= table.Rows; ++row) {
    const int line = table.FirstDataLine + (row - 1) * table.LinesPerRow;
    if (plot.parameter > 0) {
      const FloatField p = DataFieldValue(lines, line, plot.parameter);
      if (!p.ok) continue;
      if (!started || p.value != current) {
        current = p.value;
        start(heading(plot.parameter) + ": " + p.text);
      }
    }
    const FloatField x = DataFieldValue(lines, line, plot.x);
    const FloatField y = DataFieldValue(lines, line, plot.y);
    if (!x.ok || !y.ok) continue;
    sink.AddLinePoint(x.value, y.value);
    if (plot.yError == 0) continue;
    const FloatField e = DataFieldValue(lines, line, plot.yError);
    if (!e.ok || e.value == 0) continue;
    const double error = percent ? y.value / 100 * e.value : e.value;
    sink.AddYErrorBar(x.value, y.value - error, y.value + error);
  }
  sink.FinishCurves(false, plot.yError > 0);
}

}  // namespace quillet::testing_support
