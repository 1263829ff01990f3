// The chart view on the largest DATA table of the corpus (corpus/23067.txt, 48 912 rows), drawn
// offscreen: plotting it into TChrtFrm until the chart is painted (goal: under 300 ms), a zoom in
// and out and a scroll of the painted chart, each with its replot, a click on a point that shows
// its callout, and the chart painted on an A4 landscape page at 300 dots per inch (as printed).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <qcustomplot.h>

#include <cstdlib>
#include <filesystem>

#include "charts/tests/table_plot.h"
#include "charts/widgets/ExfChrtFrm.h"
#include "core/memory_lines.h"
#include "core/text_file.h"
#include "tables/data_index.h"

namespace {

// The root comes from QUILLET_SHARED_DIR in the environment when it is set and not empty,
// otherwise from the QUILLET_SHARED_DIR macro given at build time; "exfor" is appended to either.
std::filesystem::path ExforDir() {
  const char* env = std::getenv("QUILLET_SHARED_DIR");
  return std::filesystem::path(env != nullptr && *env != '\0' ? env : QUILLET_SHARED_DIR) / "exfor";
}

// The text and the record of its largest table are kept together because every plot call passes
// both.
struct LargestTable {
  quillet::MemoryLines lines;
  quillet::TSubInfRec table;
};

// The function-local static reads the file and builds the index once, on first use, for all four
// benchmarks. When the read fails, the result keeps its default table, and each benchmark skips
// when that table's Rows is 0.
const LargestTable& Largest() {
  static const LargestTable largest = [] {
    LargestTable result;
    const quillet::TextFileResult file = quillet::ReadTextFile((ExforDir() / "corpus" / "23067.txt").string());
    if (!file.ok) return result;
    result.lines = quillet::MemoryLines::FromText(file.bytes);
    // The comparison is strict, so of several tables with the same row count the first one found
    // is kept.
    for (const quillet::TSubInfRec& record : quillet::BuildDataIndex(result.lines))
      if (record.Rows > result.table.Rows) result.table = record;
    return result;
  }();
  return largest;
}

quillet::testing_support::TablePlot PlotOf(const quillet::TSubInfRec& table) {
  // Abscissa, ordinate and (with a third column) its error.
  return {1, 2, table.Fields >= 3 ? 3 : 0, 0};
}

void BM_PlotLargestTable(benchmark::State& state) {
  const LargestTable& largest = Largest();
  if (largest.table.Rows == 0) {
    state.SkipWithError("no table in corpus/23067.txt");
    return;
  }
  // The frame is given a fixed size and shown, on the offscreen platform, so that the plot has
  // real pixel geometry to paint into.
  quillet::TChrtFrm frame;
  frame.resize(1000, 700);
  frame.show();
  for (auto _ : state) {
    // The chart is cleared before each plot so that series do not pile up, which keeps Series()[0]
    // after the loop as the series of the last plot.
    frame.ClearChart();
    // FinishCurves at the end paints the chart.
    quillet::testing_support::PlotTable(frame, largest.lines, largest.table, PlotOf(largest.table));
  }
  state.counters["rows"] = largest.table.Rows;
  state.counters["points"] = static_cast<double>(frame.Model().Series()[0].points.size());
}

void BM_ZoomAndScrollLargestTable(benchmark::State& state) {
  const LargestTable& largest = Largest();
  if (largest.table.Rows == 0) {
    state.SkipWithError("no table in corpus/23067.txt");
    return;
  }
  quillet::TChrtFrm frame;
  frame.resize(1000, 700);
  frame.show();
  quillet::testing_support::PlotTable(frame, largest.lines, largest.table, PlotOf(largest.table));
  QCPAxis* bottom = frame.AxisRects()[0]->axis(QCPAxis::atBottom);
  // The range from before the loop is kept so that each iteration ends back on the same view. For
  // a range of 0 to 100, scaleRange(0.5) gives 25 to 75, moveRange(5) gives 30 to 80, and setRange
  // returns to 0 to 100.
  const QCPRange range = bottom->range();
  for (auto _ : state) {
    bottom->scaleRange(0.5);
    frame.Plot()->replot();
    bottom->moveRange(range.size() / 20);
    frame.Plot()->replot();
    bottom->setRange(range);
    frame.Plot()->replot();
  }
  state.SetLabel("3 replots per iteration");
}

void BM_ClickOnAPointOfLargestTable(benchmark::State& state) {
  const LargestTable& largest = Largest();
  if (largest.table.Rows == 0) {
    state.SkipWithError("no table in corpus/23067.txt");
    return;
  }
  quillet::TChrtFrm frame;
  frame.resize(1000, 700);
  frame.show();
  quillet::testing_support::PlotTable(frame, largest.lines, largest.table, PlotOf(largest.table));
  // The chart is replotted before the click position is worked out, because coordToPixel depends
  // on the laid-out axis rect.
  frame.Plot()->replot();
  const auto& points = frame.Model().Series()[0].points;
  // The middle point is chosen: of n points, the one at index n / 2.
  const quillet::ChartPoint& middle = points[points.size() / 2];
  QCPAxisRect* rect = frame.AxisRects()[0];
  const QPointF pixel(rect->axis(QCPAxis::atBottom)->coordToPixel(middle.x), rect->axis(QCPAxis::atLeft)->coordToPixel(middle.y));
  QWidget* plot = frame.Plot();
  for (auto _ : state) {
    // The press lists the left button as held, and the release lists no button held, as a real
    // click would.
    QMouseEvent press(QEvent::MouseButtonPress, pixel, plot->mapToGlobal(pixel), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pixel, plot->mapToGlobal(pixel), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(plot, &press);
    QApplication::sendEvent(plot, &release);
    if (!frame.CalloutVisible()) state.SkipWithError("the click showed no callout");
  }
  state.SetLabel("press, release, callout and replot");
}

void BM_PrintLargestTable(benchmark::State& state) {
  const LargestTable& largest = Largest();
  if (largest.table.Rows == 0) {
    state.SkipWithError("no table in corpus/23067.txt");
    return;
  }
  quillet::TChrtFrm frame;
  frame.resize(1000, 700);
  frame.show();
  quillet::testing_support::PlotTable(frame, largest.lines, largest.table, PlotOf(largest.table));
  // 3508 × 2480 pixels at 300 dots per inch is an A4 landscape page (297 × 210 mm). 11811 dots per
  // metre is 300 / 0.0254.
  QImage page(3508, 2480, QImage::Format_RGB32);
  page.setDotsPerMeterX(11811);
  page.setDotsPerMeterY(11811);
  for (auto _ : state) {
    // The page is whitened in each iteration so that every print starts from a blank sheet.
    page.fill(Qt::white);
    // The painter is created inside the loop so that it ends with each iteration and each page is
    // painted on its own.
    QPainter painter(&page);
    frame.PaintPage(painter, page.size());
  }
  state.SetLabel("A4 landscape, 300 dpi");
}

BENCHMARK(BM_PlotLargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClickOnAPointOfLargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintLargestTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomAndScrollLargestTable)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The platform has to be set before QApplication is constructed, so that no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
