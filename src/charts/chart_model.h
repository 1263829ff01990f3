// ChartModel: everything the chart view keeps about its chart apart from the drawing: the series
// of the curves in creation order, the colour cursor, the curve groups, the information and axis
// title texts, the tool settings ("Show Values", the logarithmic scales, "Left Axis Type"), the
// marker cursor and the series whose statistics are shown.
//
// It is the ChartSink the curve builder fills. The chart view (TChrtFrm) holds one, forwards the
// builder's calls to it and draws it again after ClearChart and FinishCurves; the user's tools
// change it through the Set... operations. Tests drive it directly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "charts/chart_axes.h"
#include "charts/chart_palette.h"
#include "charts/chart_series.h"
#include "charts/chart_sink.h"

namespace quillet {

// One curve: the positions of its series in the series list, in order.
struct ChartCurve {
  int number = 0;
  Rgb colour;
  std::vector<int> series;
};

class ChartModel : public ChartSink {
 public:
  ChartModel();

  // ---- ChartSink ----
  void ClearChart() override;
  void ResetCurveBookkeeping() override;
  void RemoveAllSeries() override;
  void UseSingleAxis() override;
  void AdvanceColourCursor() override;
  void AddCurveSeries(const std::string& title) override;
  void AddXErrorSeries(const std::string& title) override;
  void AddYErrorSeries(const std::string& title) override;
  void SetCurveLegend(const std::string& legend) override;
  void AddLinePoint(double x, double y) override;
  void AddXErrorBar(double xLow, double xHigh, double y) override;
  void AddYErrorBar(double x, double low, double high) override;
  void FinishCurves(bool hasXErrors, bool hasYErrors) override;
  std::string ReactionText() const override { return reaction_; }
  std::string StatusText() const override { return status_; }
  std::string LeftAxisTitle() const override { return leftTitle_; }
  std::string BottomAxisTitle() const override { return bottomTitle_; }
  // The titles the axes show: the user's own text while the title it replaced is unchanged, else
  // the title in the form of ShownAxisTitle ("EN (MEV)").
  std::string ShownLeftAxisTitle() const { return Shown(leftTitle_, leftEdit_); }
  std::string ShownBottomAxisTitle() const { return Shown(bottomTitle_, bottomEdit_); }
  // The user's own title of an axis. It holds until curve building gives that axis another title
  // or the chart is cleared; an empty text, or the text shown already, leaves the title as built.
  void EditLeftAxisTitle(const std::string& text) { Edit(leftTitle_, leftEdit_, text); }
  void EditBottomAxisTitle(const std::string& text) { Edit(bottomTitle_, bottomEdit_, text); }
  void SetReactionText(const std::string& text) override { reaction_ = text; }
  void SetStatusText(const std::string& text) override { status_ = text; }
  void SetLeftAxisTitle(const std::string& text) override { leftTitle_ = text; }
  void SetBottomAxisTitle(const std::string& text) override { bottomTitle_ = text; }

  // ---- What the view draws ----
  const std::vector<ChartSeries>& Series() const { return series_; }
  // The curves of the chart, in order: the series grouped by the curve they were created for.
  std::vector<ChartCurve> Curves() const;
  // The legend of a printed or exported chart: one entry per curve, its name and colour.
  struct LegendEntry {
    std::string name;
    Rgb colour;
    friend bool operator==(const LegendEntry&, const LegendEntry&) = default;
  };
  std::vector<LegendEntry> Legend() const;
  int CurveCount() const;
  // Extra ordinate axes: one per curve after the first, in the colour of its curve.
  int ExtraAxisCount() const;
  const ColourCursor& Cursor() const { return colours_; }
  Rgb CurrentColour() const { return colours_.Colour(); }

  // ---- Tools ----
  bool ShowValues() const { return showValues_; }
  // Value labels on every series whose title holds no "(".
  void SetShowValues(bool on);
  bool MultipleAxes() const { return multipleAxes_; }
  // "Multiple Axes" is kept as chosen; it splits the plotting height only while there is more
  // than one curve (see Bands()).
  void SetMultipleAxes(bool on) { multipleAxes_ = on; }
  // The ordinate bands to draw now: one over the whole height unless "Multiple Axes" is chosen
  // and the chart holds more than one curve.
  std::vector<AxisBand> Bands() const;
  bool LogarithmicY() const { return leftStyle_.logarithmic; }
  bool LogarithmicX() const { return bottomStyle_.logarithmic; }
  void SetLogarithmicY(bool on) { leftStyle_ = WithLogarithmicScale(leftStyle_, on); }
  void SetLogarithmicX(bool on) { bottomStyle_ = WithLogarithmicScale(bottomStyle_, on); }
  const AxisStyle& LeftStyle() const { return leftStyle_; }
  const AxisStyle& BottomStyle() const { return bottomStyle_; }
  void SetLeftStyle(const AxisStyle& style) { leftStyle_ = style; }
  void SetBottomStyle(const AxisStyle& style) { bottomStyle_ = style; }

  // Automatic minimum and maximum of both axes: on after every addition of curves, off once
  // "Scale of Axes" set them.
  bool AutomaticScale() const { return automaticScale_; }
  void SetAutomaticScale(bool on) { automaticScale_ = on; }

  // Gives every series of the group with this tag the colour (the list's colour change).
  void SetGroupColour(int curveTag, Rgb colour);

  // The series the marker cursor follows: the first series, none without series.
  std::optional<int> CursorSeries() const;
  // The series whose statistics are shown; ShowStatistics(tag) picks the first series of a group.
  std::optional<int> StatisticsSeries() const { return statisticsSeries_; }
  void ShowStatistics(int curveTag);
  SeriesStatistics Statistics() const;

 private:
  // A user's axis title and the built title it was typed over.
  struct TitleEdit {
    std::string over;
    std::string text;
  };
  static std::string Shown(const std::string& built, const std::optional<TitleEdit>& edit);
  void Edit(const std::string& built, std::optional<TitleEdit>& edit, const std::string& text);
  void StartSeries(SeriesKind kind, const std::string& title);
  void RemoveEmptySeries();
  void Regroup();
  ChartSeries* Current(SeriesKind kind);

  std::vector<ChartSeries> series_;
  ColourCursor colours_;
  int nextCurve_ = 0;
  // The current curve's series of each kind, by position; -1 when the curve has none.
  int currentLine_ = -1;
  int currentXError_ = -1;
  int currentYError_ = -1;
  std::string reaction_;
  std::string status_;
  std::string leftTitle_;
  std::string bottomTitle_;
  std::optional<TitleEdit> leftEdit_;
  std::optional<TitleEdit> bottomEdit_;
  bool showValues_ = false;
  bool multipleAxes_ = false;
  bool automaticScale_ = true;
  AxisStyle leftStyle_;
  AxisStyle bottomStyle_;
  std::optional<int> statisticsSeries_;
};

}  // namespace quillet
