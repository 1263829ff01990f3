/*
 * Holds the chart's state as a flat list of series, each being a curve's line or one of its X or Y
 * error-bar series, plus three indices naming the series that new points go to. Builders start a
 * line series, then its error series, feed points, and end with FinishCurves, which drops empty
 * series and regroups the rest. Curves, Legend, CurveCount and Bands then read a curve as a run of
 * consecutive series sharing a curve number. Each axis title can carry a user edit, tied to the
 * built title it was made over.
 */
#include "charts/chart_model.h"

#include <algorithm>

#include "charts/chart_texts.h"

namespace quillet {

ChartModel::ChartModel() : leftStyle_(InitialLeftAxisStyle()), bottomStyle_(InitialBottomAxisStyle()) {}

// Unlike RemoveAllSeries, this also drops the information texts, the axis titles and their edits,
// and it restarts the colours.
void ChartModel::ClearChart() {
  RemoveAllSeries();
  reaction_.clear();
  status_.clear();
  leftTitle_.clear();
  bottomTitle_.clear();
  leftEdit_.reset();
  bottomEdit_.reset();
  ResetCurveBookkeeping();
}

void ChartModel::ResetCurveBookkeeping() {
  colours_.Reset();
  currentLine_ = currentXError_ = currentYError_ = -1;
}

void ChartModel::RemoveAllSeries() {
  series_.clear();
  statisticsSeries_.reset();
  currentLine_ = currentXError_ = currentYError_ = -1;
}

void ChartModel::UseSingleAxis() { multipleAxes_ = false; }

void ChartModel::AdvanceColourCursor() { colours_.Advance(); }

// Each line series takes a new curve number, and the error series after it share that number. An
// error series is tagged with its line's index, or with its own index when no line is current.
// Starting a line clears both error cursors, so error points sent before a new error series is
// started are dropped rather than joined to the previous curve.
void ChartModel::StartSeries(SeriesKind kind, const std::string& title) {
  ChartSeries series;
  series.kind = kind;
  series.title = title;
  series.colour = colours_.Colour();
  if (kind == SeriesKind::Line) ++nextCurve_;
  series.curve = nextCurve_;
  series.curveTag = kind == SeriesKind::Line || currentLine_ < 0 ? static_cast<int>(series_.size()) : currentLine_;
  const int position = static_cast<int>(series_.size());
  series_.push_back(std::move(series));
  switch (kind) {
    case SeriesKind::Line:
      currentLine_ = position;
      currentXError_ = currentYError_ = -1;
      break;
    case SeriesKind::XError: currentXError_ = position; break;
    case SeriesKind::YError: currentYError_ = position; break;
  }
}

void ChartModel::AddCurveSeries(const std::string& title) { StartSeries(SeriesKind::Line, title); }
void ChartModel::AddXErrorSeries(const std::string& title) { StartSeries(SeriesKind::XError, title); }
void ChartModel::AddYErrorSeries(const std::string& title) { StartSeries(SeriesKind::YError, title); }

void ChartModel::SetCurveLegend(const std::string& legend) {
  if (ChartSeries* series = Current(SeriesKind::Line)) series->legend = legend;
}

std::vector<ChartModel::LegendEntry> ChartModel::Legend() const {
  std::vector<LegendEntry> entries;
  for (const ChartCurve& curve : Curves()) {
    const ChartSeries& first = series_[static_cast<std::size_t>(curve.series.front())];
    entries.push_back({first.legend.empty() ? first.title : first.legend, first.colour});
  }
  return entries;
}

// An edit shows only while the built title is still the one it was made over. Once added curves
// change the built title, the edit is ignored.
std::string ChartModel::Shown(const std::string& built, const std::optional<TitleEdit>& edit) {
  if (edit && edit->over == built) return edit->text;
  return ShownAxisTitle(built);
}

void ChartModel::Edit(const std::string& built, std::optional<TitleEdit>& edit, const std::string& text) {
  // Blank text, or text equal to the title already shown, removes the edit, so typing the default
  // title back is not kept as an edit.
  if (text.find_first_not_of(' ') == std::string::npos || text == ShownAxisTitle(built)) {
    edit.reset();
    return;
  }
  edit = TitleEdit{built, text};
}
ChartSeries* ChartModel::Current(SeriesKind kind) {
  const int at = kind == SeriesKind::Line ? currentLine_ : kind == SeriesKind::XError ? currentXError_ : currentYError_;
  // -1 means no series of that kind is current, and the Add methods then drop the point.
  return at < 0 ? nullptr : &series_[at];
}

void ChartModel::AddLinePoint(double x, double y) {
  if (ChartSeries* series = Current(SeriesKind::Line)) series->AddPoint({x, y, y, y});
}

void ChartModel::AddXErrorBar(double xLow, double xHigh, double y) {
  // An X error bar is stored at its midpoint with its ends as low and high: 2..4 at y 7 becomes x
  // 3.
  if (ChartSeries* series = Current(SeriesKind::XError)) series->AddPoint({(xLow + xHigh) / 2, y, xLow, xHigh});
}

void ChartModel::AddYErrorBar(double x, double low, double high) {
  if (ChartSeries* series = Current(SeriesKind::YError)) series->AddPoint({x, (low + high) / 2, low, high});
}

void ChartModel::RemoveEmptySeries() {
  // Erasing shifts the indices of the remaining series, so the cursor indices could no longer name
  // the right ones.
  std::erase_if(series_, [](const ChartSeries& series) { return series.points.empty(); });
  // Later points go to no series: a curve is only ever extended before its FinishCurves.
  currentLine_ = currentXError_ = currentYError_ = -1;
}

void ChartModel::Regroup() {
  // A series starts a group when its colour differs from the one before it or when it is the line
  // series of another curve (two neighbouring curves can share a colour, 12 curves apart).
  int tag = 0;
  // Colours A, A, B with curves 1, 1, 2 give tags 0, 0, 2. A group's tag is the index of its first
  // series.
  for (std::size_t i = 0; i < series_.size(); ++i) {
    if (i > 0 && (series_[i].colour != series_[i - 1].colour || series_[i].curve != series_[i - 1].curve))
      tag = static_cast<int>(i);
    series_[i].curveTag = tag;
    series_[i].showValues = false;
  }
}

// Resets the view: values hidden, a single axis, a linear Y axis and automatic scaling. Statistics
// follow series 0 when any series is left.
void ChartModel::FinishCurves(bool /*hasXErrors*/, bool /*hasYErrors*/) {
  showValues_ = false;
  multipleAxes_ = false;
  RemoveEmptySeries();
  Regroup();
  statisticsSeries_.reset();
  if (!series_.empty()) statisticsSeries_ = 0;
  SetLogarithmicY(false);
  automaticScale_ = true;
}

// Because FinishCurves removes empty series, a curve whose line got no points starts with an error
// series, and Legend then takes that series' legend or title.
std::vector<ChartCurve> ChartModel::Curves() const {
  std::vector<ChartCurve> curves;
  for (std::size_t i = 0; i < series_.size(); ++i) {
    if (curves.empty() || curves.back().number != series_[i].curve)
      curves.push_back({series_[i].curve, series_[i].colour, {}});
    curves.back().series.push_back(static_cast<int>(i));
  }
  return curves;
}

int ChartModel::CurveCount() const { return static_cast<int>(Curves().size()); }

// The first curve uses the left axis, and each further curve needs one extra axis.
int ChartModel::ExtraAxisCount() const { return std::max(0, CurveCount() - 1); }

void ChartModel::SetShowValues(bool on) {
  showValues_ = on;
  // Values show only on series whose title CanShowValues accepts, even when showing is on.
  for (ChartSeries& series : series_) series.showValues = on && CanShowValues(series.title);
}

std::vector<AxisBand> ChartModel::Bands() const {
  return multipleAxes_ ? MultipleAxisBands(CurveCount()) : MultipleAxisBands(1);
}

void ChartModel::SetGroupColour(int curveTag, Rgb colour) {
  for (ChartSeries& series : series_)
    if (series.curveTag == curveTag) series.colour = colour;
}

std::optional<int> ChartModel::CursorSeries() const {
  if (series_.empty()) return std::nullopt;
  return 0;
}

void ChartModel::ShowStatistics(int curveTag) {
  // A tag outside the series list is ignored, and the earlier statistics series stays.
  if (curveTag >= 0 && curveTag < static_cast<int>(series_.size())) statisticsSeries_ = curveTag;
}

SeriesStatistics ChartModel::Statistics() const {
  if (!statisticsSeries_) return EmptyStatistics();
  return StatisticsOf(series_[*statisticsSeries_]);
}

}  // namespace quillet
