/*
 * Tests ChartModel, the state behind a chart, by driving it in the order the curve builder uses
 * and then reading back its series, colours, tags, axis bands, texts, legend and statistics.
 * StartCurve reproduces that order: advance the colour cursor, add the line series, then any error
 * series. Points and bars added afterwards go to the newest curve. Most tests then call
 * FinishCurves, whose two flags say whether abscissa and ordinate error series were requested.
 * Finishing drops series without points, drops the curves left empty, tags each series with its
 * group and turns some display switches off. The last test checks ColourCursor on its own, walking
 * a twelve-colour palette from position one and wrapping.
 */
#include "charts/chart_model.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// A curve as the curve builder makes it: next colour, the line series, the error series asked for.
void StartCurve(ChartModel& model, const std::string& title, bool xErrors = false, bool yErrors = false) {
  // The cursor moves before any series is added, so the line series and the error series added
  // after it all take the same new colour, as ErrorSeriesTakeTheColourOfTheirCurve checks.
  model.AdvanceColourCursor();
  model.AddCurveSeries(title);
  // Error series titles wrap the curve title, such as "dEN(C)" and "dDATA(C)".
  // FinishRemovesSeriesWithoutPointsAndTheirCurves finds the surviving ordinate error series by
  // that title.
  if (xErrors) model.AddXErrorSeries("dEN(" + title + ")");
  if (yErrors) model.AddYErrorSeries("dDATA(" + title + ")");
}

// Keeps the abscissae in stored order, so comparing with a sorted vector checks the order the
// model keeps.
std::vector<double> Xs(const ChartSeries& series) {
  std::vector<double> xs;
  for (const ChartPoint& p : series.points) xs.push_back(p.x);
  return xs;
}

TEST(ChartModelTest, PointsAddedOutOfOrderAreKeptInAscendingX) {
  ChartModel model;
  StartCurve(model, "DATA");
  // The points arrive with x = 3, 1, 2 and y = 10x. They are stored by ascending x, so the first
  // point reads "1.000,  10.000" and the last reads "3.000,  30.000".
  for (double x : {3.0, 1.0, 2.0}) model.AddLinePoint(x, 10 * x);
  model.FinishCurves(false, false);
  ASSERT_EQ(model.Series().size(), 1u);
  EXPECT_EQ(Xs(model.Series()[0]), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(model.Statistics().firstPoint, "1.000,  10.000");
  EXPECT_EQ(model.Statistics().lastPoint, "3.000,  30.000");
}

TEST(ChartModelTest, EqualAbscissaeKeepTheirOrderOfArrival) {
  ChartModel model;
  StartCurve(model, "DATA");
  // The arrivals (2,1), (1,5), (2,2), (1,6) come back as y = 5, 6 for x = 1, then y = 1, 2 for x =
  // 2. Equal x keep their order of arrival. The points are read without FinishCurves, so they are
  // already in order as they are added.
  for (auto [x, y] : {std::pair{2.0, 1.0}, {1.0, 5.0}, {2.0, 2.0}, {1.0, 6.0}}) model.AddLinePoint(x, y);
  const auto& points = model.Series()[0].points;
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0].y, 5);
  EXPECT_EQ(points[1].y, 6);
  EXPECT_EQ(points[2].y, 1);
  EXPECT_EQ(points[3].y, 2);
}

TEST(ChartModelTest, ThirteenthCurveIsRedAgain) {
  ChartModel model;
  // Thirteen curves on a twelve-colour palette. Curve 12 wraps back to the first colour, red, like
  // curve 0, and curve 11 takes the last entry, (0,128,128).
  for (int i = 0; i < 13; ++i) {
    StartCurve(model, "C" + std::to_string(i));
    model.AddLinePoint(i, i);
  }
  model.FinishCurves(false, false);
  ASSERT_EQ(model.CurveCount(), 13);
  EXPECT_EQ(model.Series()[12].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(model.Series()[0].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(model.Series()[11].colour, (Rgb{0, 128, 128}));
  // Thirteen curves give 12 here, and the two curves left in
  // FinishRemovesSeriesWithoutPointsAndTheirCurves give 1.
  EXPECT_EQ(model.ExtraAxisCount(), 12);
}

TEST(ChartModelTest, ErrorSeriesTakeTheColourOfTheirCurve) {
  ChartModel model;
  StartCurve(model, "A", true, true);
  StartCurve(model, "B", true, true);
  const auto& s = model.Series();
  // Each curve contributes its line series, then its abscissa error series, then its ordinate
  // error series, so two curves give six series in that order.
  ASSERT_EQ(s.size(), 6u);
  for (int i : {0, 1, 2}) EXPECT_EQ(s[i].colour, (Rgb{255, 0, 0})) << i;
  for (int i : {3, 4, 5}) EXPECT_EQ(s[i].colour, (Rgb{0, 0, 255})) << i;
  EXPECT_EQ(s[1].kind, SeriesKind::XError);
  EXPECT_EQ(s[2].kind, SeriesKind::YError);
}

TEST(ChartModelTest, ErrorBarsKeepTheirEnds) {
  ChartModel model;
  StartCurve(model, "A", true, true);
  model.AddLinePoint(2, 1);
  model.AddXErrorBar(1.8, 2.2, 1);
  model.AddYErrorBar(2, 0.9, 1.3);
  const auto& s = model.Series();
  // An abscissa bar is stored at the point's own x and y (2, 1) and carries its ends 1.8 and 2.2
  // as low and high. An ordinate bar keeps x = 2 and its ends 0.9 and 1.3.
  EXPECT_EQ(s[1].points[0], (ChartPoint{2.0, 1, 1.8, 2.2}));
  EXPECT_EQ(s[2].points[0].x, 2);
  EXPECT_EQ(s[2].points[0].low, 0.9);
  EXPECT_EQ(s[2].points[0].high, 1.3);
}

TEST(ChartModelTest, FinishRemovesSeriesWithoutPointsAndTheirCurves) {
  ChartModel model;
  StartCurve(model, "A", false, true);
  model.AddLinePoint(1, 1);  // its ordinate error series stays empty
  StartCurve(model, "B", false, true);  // no point at all
  StartCurve(model, "C", false, true);
  model.AddLinePoint(1, 2);
  model.AddYErrorBar(1, 1.5, 2.5);
  // A keeps its point but its ordinate error series is empty, so only that series goes. B has
  // nothing, so its line series, its error series and the curve itself go. C keeps both of its
  // series.
  model.FinishCurves(false, true);
  const auto& s = model.Series();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].title, "A");
  EXPECT_EQ(s[1].title, "C");
  EXPECT_EQ(s[2].title, "dDATA(C)");
  EXPECT_EQ(model.CurveCount(), 2);
  EXPECT_EQ(model.ExtraAxisCount(), 1);
  // C keeps the third palette colour it was started with. Removing B does not shift the colours of
  // later curves.
  EXPECT_EQ(model.Curves()[1].colour, (Rgb{0, 255, 0}));
}

TEST(ChartModelTest, RegroupTagsEverySeriesWithTheFirstOfItsCurve) {
  ChartModel model;
  for (const char* title : {"A", "B"}) {
    StartCurve(model, title, true, true);
    model.AddLinePoint(1, 1);
    model.AddXErrorBar(0.5, 1.5, 1);
    model.AddYErrorBar(1, 0.5, 1.5);
  }
  model.FinishCurves(true, true);
  std::vector<int> tags;
  for (const auto& series : model.Series()) tags.push_back(series.curveTag);
  // Each tag is the index, in the final list, of the first series of its curve: A's three series
  // sit at 0 to 2 and take tag 0, and B's three series sit at 3 to 5 and take tag 3.
  EXPECT_EQ(tags, (std::vector<int>{0, 0, 0, 3, 3, 3}));
}

TEST(ChartModelTest, NeighbouringCurvesOfTheSameColourStayApart) {
  ChartModel model;
  for (int i = 0; i < 13; ++i) {
    StartCurve(model, "C" + std::to_string(i));
    if (i == 0 || i == 12) model.AddLinePoint(i, i);  // curves 2 to 12 have no point
  }
  // Only curves 0 and 12 keep a point, and both are red after the wrap. They stay in separate
  // groups with tags 0 and 1, so recolouring group 1 leaves series 0 red even though the two
  // shared a colour.
  model.FinishCurves(false, false);
  ASSERT_EQ(model.Series().size(), 2u);
  EXPECT_EQ(model.Series()[0].colour, model.Series()[1].colour);
  EXPECT_EQ(model.Series()[1].curveTag, 1);
  model.SetGroupColour(1, Rgb{1, 2, 3});
  EXPECT_EQ(model.Series()[0].colour, (Rgb{255, 0, 0}));
}

TEST(ChartModelTest, RecolouringACurveRecoloursItsErrorBarsOnly) {
  ChartModel model;
  for (const char* title : {"A", "B"}) {
    StartCurve(model, title, true, true);
    model.AddLinePoint(1, 1);
    model.AddXErrorBar(0.5, 1.5, 1);
    model.AddYErrorBar(1, 0.5, 1.5);
  }
  model.FinishCurves(true, true);
  // Tag 3 is B's group, so only B's line series and its two error series change colour.
  model.SetGroupColour(3, Rgb{10, 20, 30});
  const auto& s = model.Series();
  for (int i : {0, 1, 2}) EXPECT_EQ(s[i].colour, (Rgb{255, 0, 0})) << i;
  for (int i : {3, 4, 5}) EXPECT_EQ(s[i].colour, (Rgb{10, 20, 30})) << i;
}

TEST(ChartModelTest, ShowValuesLeavesErrorSeriesWithout) {
  ChartModel model;
  StartCurve(model, "EN: 1.5", true, true);
  model.AddLinePoint(1, 1);
  model.AddXErrorBar(0.5, 1.5, 1);
  model.AddYErrorBar(1, 0.5, 1.5);
  model.FinishCurves(true, true);
  // Value labels are switched on for line series only. The abscissa and ordinate error series stay
  // without them.
  model.SetShowValues(true);
  EXPECT_TRUE(model.Series()[0].showValues);
  EXPECT_FALSE(model.Series()[1].showValues);
  EXPECT_FALSE(model.Series()[2].showValues);
  model.SetShowValues(false);
  EXPECT_FALSE(model.Series()[0].showValues);
}

TEST(ChartModelTest, FinishTurnsValuesLogarithmicOrdinateAndMultipleAxesOff) {
  ChartModel model;
  StartCurve(model, "A");
  model.AddLinePoint(1, 1);
  model.FinishCurves(false, false);
  model.SetShowValues(true);
  model.SetLogarithmicY(true);
  model.SetLogarithmicX(true);
  model.SetMultipleAxes(true);
  StartCurve(model, "B");
  model.AddLinePoint(2, 2);
  // The second FinishCurves turns value labels, the logarithmic ordinate and multiple axes off,
  // and puts the left axis back to the non-logarithmic initial style. The logarithmic abscissa set
  // before it stays on.
  model.FinishCurves(false, false);
  EXPECT_FALSE(model.ShowValues());
  EXPECT_FALSE(model.Series()[0].showValues);
  EXPECT_FALSE(model.LogarithmicY());
  EXPECT_EQ(model.LeftStyle(), WithLogarithmicScale(InitialLeftAxisStyle(), false));
  EXPECT_TRUE(model.LogarithmicX());
  EXPECT_FALSE(model.MultipleAxes());
}

TEST(ChartModelTest, MultipleAxesSplitsOnlyWithMoreThanOneCurve) {
  ChartModel model;
  StartCurve(model, "A");
  model.AddLinePoint(1, 1);
  model.FinishCurves(false, false);
  model.SetMultipleAxes(true);
  // With one curve, multiple axes still give a single band from 0 to 100 percent, owned by curve
  // 0.
  EXPECT_EQ(model.Bands(), (std::vector<AxisBand>{{0, 100, 0}}));
  for (const char* title : {"B", "C"}) {
    StartCurve(model, title);
    model.AddLinePoint(1, 1);
  }
  model.FinishCurves(false, false);
  // Set again because FinishCurves turns multiple axes off. Three curves split the height into
  // three bands of 100/3 percent each, and the third band belongs to curve 2.
  model.SetMultipleAxes(true);
  const auto bands = model.Bands();
  ASSERT_EQ(bands.size(), 3u);
  EXPECT_DOUBLE_EQ(bands[0].endPercent, 100.0 / 3);
  EXPECT_EQ(bands[2].curve, 2);
  model.UseSingleAxis();
  EXPECT_EQ(model.Bands().size(), 1u);
}

TEST(ChartModelTest, ClearChartEmptiesTextsSeriesAndTheColourCursor) {
  ChartModel model;
  model.SetReactionText("R");
  model.SetStatusText("S");
  model.SetLeftAxisTitle("DATA, B  ");
  model.SetBottomAxisTitle("EN, MEV  ");
  StartCurve(model, "A");
  model.AddLinePoint(1, 1);
  model.FinishCurves(false, false);
  // ClearChart empties the series, the texts, the statistics and the cursor series, and puts the
  // colour cursor back to 0. The next curve is therefore red again.
  model.ClearChart();
  EXPECT_TRUE(model.Series().empty());
  EXPECT_EQ(model.ReactionText(), "");
  EXPECT_EQ(model.StatusText(), "");
  EXPECT_EQ(model.LeftAxisTitle(), "");
  EXPECT_EQ(model.BottomAxisTitle(), "");
  EXPECT_EQ(model.Cursor().Position(), 0);
  EXPECT_EQ(model.Statistics(), EmptyStatistics());
  EXPECT_FALSE(model.CursorSeries().has_value());
  StartCurve(model, "B");
  EXPECT_EQ(model.Series()[0].colour, (Rgb{255, 0, 0}));
}

TEST(ChartModelTest, LegendNamesEveryCurveInItsColour) {
  ChartModel model;
  StartCurve(model, "EN: 4.5", false, true);
  model.SetCurveLegend("SUBENTRY 003, EN: 4.5");
  model.AddLinePoint(1, 1);
  model.AddYErrorBar(1, 0.9, 1.1);
  StartCurve(model, "DATA");
  model.AddLinePoint(1, 2);
  // A curve without points leaves no entry.
  StartCurve(model, "EMPTY");
  model.SetCurveLegend("SUBENTRY 004");
  model.FinishCurves(false, true);
  // One entry for each curve that kept points, in that curve's colour. The text is the legend set
  // for the curve, or the curve title when none was set. The empty curve gives no entry even
  // though it had a legend.
  EXPECT_EQ(model.Legend(), (std::vector<ChartModel::LegendEntry>{{"SUBENTRY 003, EN: 4.5", Rgb{255, 0, 0}},
                                                                  {"DATA", Rgb{0, 0, 255}}}));
}

TEST(ChartModelTest, AnEditedAxisTitleHoldsWhileTheBuiltTitleStays) {
  ChartModel model;
  model.SetBottomAxisTitle("EN, MEV  ");
  model.SetLeftAxisTitle("DATA, B  ");
  // The shown title is built from the stored one: "EN, MEV  " is shown as "EN (MEV)", and several
  // such pieces are joined with ", ".
  EXPECT_EQ(model.ShownBottomAxisTitle(), "EN (MEV)");
  EXPECT_EQ(model.ShownLeftAxisTitle(), "DATA (B)");
  model.EditBottomAxisTitle("Neutron energy (MeV)");
  EXPECT_EQ(model.ShownBottomAxisTitle(), "Neutron energy (MeV)");
  EXPECT_EQ(model.ShownLeftAxisTitle(), "DATA (B)");
  // The same subentry added again leaves the built title as it was: the edit holds.
  model.SetBottomAxisTitle("EN, MEV  ");
  EXPECT_EQ(model.ShownBottomAxisTitle(), "Neutron energy (MeV)");
  // Another column gives the axis another title: the edit no longer fits it.
  model.SetBottomAxisTitle("EN, MEV  EN, KEV  ");
  EXPECT_EQ(model.ShownBottomAxisTitle(), "EN (MEV), EN (KEV)");
  // Blanks give the built title back.
  model.EditLeftAxisTitle("Cross section (b)");
  model.EditLeftAxisTitle("   ");
  EXPECT_EQ(model.ShownLeftAxisTitle(), "DATA (B)");
  model.EditLeftAxisTitle("Cross section (b)");
  model.ClearChart();
  // ClearChart drops both the stored title and the edit. A title set afterwards is shown as built,
  // with no edit over it.
  EXPECT_EQ(model.ShownLeftAxisTitle(), "");
  model.SetLeftAxisTitle("DATA, B  ");
  EXPECT_EQ(model.ShownLeftAxisTitle(), "DATA (B)");
}

TEST(ChartModelTest, ResetBookkeepingKeepsTheSeries) {
  ChartModel model;
  StartCurve(model, "A");
  StartCurve(model, "B");
  // Resetting the bookkeeping puts the cursor back to 0 but keeps every series. Only
  // RemoveAllSeries empties the list.
  model.ResetCurveBookkeeping();
  EXPECT_EQ(model.Series().size(), 2u);
  EXPECT_EQ(model.Cursor().Position(), 0);
  model.RemoveAllSeries();
  EXPECT_TRUE(model.Series().empty());
}

TEST(ChartModelTest, PointsWithoutACurveGoNowhere) {
  ChartModel model;
  // With no curve started, points and bars are dropped and no series is created.
  model.AddLinePoint(1, 1);
  model.AddXErrorBar(0, 1, 1);
  model.AddYErrorBar(1, 0, 2);
  EXPECT_TRUE(model.Series().empty());
  StartCurve(model, "A");
  model.AddYErrorBar(1, 0, 2);  // the curve has no ordinate error series
  EXPECT_TRUE(model.Series()[0].points.empty());
}

TEST(ChartModelTest, StatisticsOfAGroupAreThoseOfItsLineSeries) {
  ChartModel model;
  StartCurve(model, "A");
  for (auto [x, y] : {std::pair{1.0, 4.0}, {2.0, 9.0}, {3.0, 1.0}, {4.0, 9.0}}) model.AddLinePoint(x, y);
  StartCurve(model, "B", false, true);
  model.AddLinePoint(5, 2);
  model.AddYErrorBar(5, 1, 3);
  model.FinishCurves(false, true);
  // The statistics start on the first curve. A's values 4, 9, 1, 9 give maximum 9 at position 1
  // (its first occurrence, counted from 0), minimum 1 at position 2, and range 9 − 1 = 8.
  EXPECT_EQ(model.Statistics().caption, "Statistic Information A");
  EXPECT_EQ(model.Statistics().text,
            "Number of values: 4\nMaximum value: 9.000 at position 1\nMinimum value: 1.000 at position 2\n\n"
            "Range: 8.000");
  // Series 2 is B's ordinate error series, and it carries B's group tag. The statistics shown are
  // those of B's line series, whose first point is (5, 2).
  model.ShowStatistics(model.Series()[2].curveTag);
  EXPECT_EQ(model.Statistics().caption, "Statistic Information B");
  EXPECT_EQ(model.Statistics().firstPoint, "5.000,  2.000");
}

TEST(ChartModelTest, AddingCurvesAgainGivesTheNextColours) {
  ChartModel model;
  for (int pass = 0; pass < 2; ++pass) {
    StartCurve(model, "A");
    model.AddLinePoint(1, 1);
    model.FinishCurves(false, false);
  }
  ASSERT_EQ(model.Series().size(), 2u);
  // FinishCurves does not reset the cursor, so the second pass's curve takes the second colour,
  // blue. Its group tag is 1, after the series kept from the first pass.
  EXPECT_EQ(model.Series()[1].colour, (Rgb{0, 0, 255}));
  EXPECT_EQ(model.Series()[1].curveTag, 1);
}

// Position 0 means no colour has been taken yet. Each Advance moves one step and shows palette
// entry position − 1, and the thirteenth Advance comes back to position 1.
TEST(ColourCursorTest, WalksThePaletteAndWrapsAfterTwelve) {
  ColourCursor cursor;
  EXPECT_EQ(cursor.Position(), 0);
  for (int i = 1; i <= 12; ++i) {
    cursor.Advance();
    EXPECT_EQ(cursor.Position(), i);
    EXPECT_EQ(cursor.Colour(), CurvePalette[i - 1]);
  }
  cursor.Advance();
  EXPECT_EQ(cursor.Position(), 1);
}

}  // namespace
}  // namespace quillet
