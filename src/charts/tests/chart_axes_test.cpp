/*
 * Checks the axis helpers of chart_axes.h with gtest: how switching to a logarithmic scale and
 * back changes an axis style, how Multiple Axes splits the plotting height into bands and refuses
 * too many curves, where KeepCursorInView moves a cursor outside the visible ranges, how zoom
 * rectangles shrink and grow, and how ApplyAxisScale reads typed scale fields. Most checks are
 * table-driven: each case carries a name, which the lambda passed to INSTANTIATE_TEST_SUITE_P
 * turns into the test's suffix.
 */
#include "charts/chart_axes.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(AxisStyleTest, LogarithmicScaleSetsBaseFormatTicksAndGrid) {
  const AxisStyle log = WithLogarithmicScale(InitialLeftAxisStyle(), true);
  EXPECT_TRUE(log.logarithmic);
  EXPECT_EQ(log.logBase, 10);
  EXPECT_TRUE(log.exponentLabels);
  EXPECT_EQ(log.valueFormat, "#.0\"x10\"E+0##");
  EXPECT_EQ(log.minorTicks, 8);
  EXPECT_TRUE(log.minorGrid);
}

TEST(AxisStyleTest, LinearScaleUndoesEveryLogarithmicSetting) {
  // Starting from a default style shows that switching back restores every linear setting, not
  // just the flag.
  const AxisStyle linear = WithLogarithmicScale(WithLogarithmicScale(AxisStyle{}, true), false);
  EXPECT_FALSE(linear.logarithmic);
  EXPECT_FALSE(linear.exponentLabels);
  EXPECT_EQ(linear.valueFormat, "0.#####");
  EXPECT_EQ(linear.minorTicks, 4);
  EXPECT_FALSE(linear.minorGrid);
}

// The new left axis already has exponent labels and a minor grid while staying linear.
TEST(AxisStyleTest, NewLeftAxisShowsExponentsAndAMinorGrid) {
  const AxisStyle left = InitialLeftAxisStyle();
  EXPECT_FALSE(left.logarithmic);
  EXPECT_TRUE(left.exponentLabels);
  EXPECT_TRUE(left.minorGrid);
  EXPECT_EQ(left.valueFormat, "0.#####");
  EXPECT_EQ(left.minorTicks, 4);
}

struct BandCase {
  const char* name;
  int curves;
  std::vector<AxisBand> expected;
};

class AxisBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(AxisBandTest, SplitsThePlottingHeight) { EXPECT_EQ(MultipleAxisBands(GetParam().curves), GetParam().expected); }

// Each expected band holds two bounds on a 0 to 100 scale and the curve's index; one curve keeps
// the single full band, as no curve does.
INSTANTIATE_TEST_SUITE_P(
    Cases, AxisBandTest,
    ::testing::Values(BandCase{"NoCurve", 0, {{0, 100, 0}}}, BandCase{"OneCurveChangesNothing", 1, {{0, 100, 0}}},
                      BandCase{"TwoCurvesHalves", 2, {{0, 50, 0}, {50, 100, 1}}},
                      BandCase{"ThreeCurvesThirds", 3, {{0, 100.0 / 3, 0}, {100.0 / 3, 200.0 / 3, 1}, {200.0 / 3, 100, 2}}},
                      BandCase{"FourCurvesQuarters", 4, {{0, 25, 0}, {25, 50, 1}, {50, 75, 2}, {75, 100, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CursorCase {
  const char* name;
  CursorPosition cursor;
  AxisRange bottom;
  AxisRange left;
  std::vector<ChartPoint> points;
  CursorPosition expected;
};

ChartPoint At(double x, double y) { return {x, y, y, y}; }

class KeepCursorInViewTest : public ::testing::TestWithParam<CursorCase> {};

TEST_P(KeepCursorInViewTest, KeepsTheCursorOnAPointShown) {
  const CursorCase& c = GetParam();
  EXPECT_EQ(KeepCursorInView(c.cursor, c.bottom, c.left, c.points), c.expected);
}

// The points of a curve: (1, 20), (4, 50), (6, 60), (9, 95).
const std::vector<ChartPoint> kCurve = {At(1, 20), At(4, 50), At(6, 60), At(9, 95)};

// When no point lies in the bottom range the cursor goes to the middle of both ranges: bottom 10
// to 20 and left 2 to 40 give (15, 21), and with no points at all (5, 21). (4, 50) and (6, 60) lie
// equally far from the bottom middle 5, and the expected cursor is the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeepCursorInViewTest,
    ::testing::Values(CursorCase{"InsideStays", {4, 50}, {0, 10}, {0, 100}, kCurve, {4, 50}},
                      CursorCase{"OnTheBoundsStays", {10, 100}, {0, 10}, {0, 100}, kCurve, {10, 100}},
                      // Near the top of the range is still in view.
                      CursorCase{"NearTheTopStays", {9, 95}, {0, 10}, {0, 100}, kCurve, {9, 95}},
                      // A range under 10 units keeps the cursor on its point (1.41 stays 1.41).
                      CursorCase{"NarrowLeftRangeStays", {0.5, 1.41}, {0, 1}, {0.7, 1.6}, {At(0.5, 1.41)}, {0.5, 1.41}},
                      CursorCase{"LeftOfRangeGoesToThePointNearestTheMiddle", {-1, 50}, {0, 10}, {0, 100}, kCurve, {4, 50}},
                      CursorCase{"RightOfRange", {11, 50}, {0, 10}, {0, 100}, kCurve, {4, 50}},
                      CursorCase{"AboveTheRange", {4, 150}, {0, 10}, {0, 100}, kCurve, {4, 50}},
                      // (4, 50) is below the left range 55-100: (6, 60) is the point shown nearest the middle.
                      CursorCase{"NearestPointShown", {20, 0}, {0, 10}, {55, 100}, kCurve, {6, 60}},
                      // No point within the left range: the point within the bottom range nearest the middle.
                      CursorCase{"NoPointShown", {20, 0}, {3, 7}, {200, 300}, kCurve, {4, 50}},
                      CursorCase{"NoPointInRange", {20, -3}, {10, 20}, {2, 40}, kCurve, {15, 21}},
                      CursorCase{"NoPointsAtAll", {20, -3}, {0, 10}, {2, 40}, {}, {5, 21}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  int curves;
  double height;
  bool fits;
};

class MultipleAxesFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(MultipleAxesFitTest, RefusesOnlyWhatDoesNotFit) {
  const FitCase& c = GetParam();
  EXPECT_EQ(MultipleAxesMessage(c.curves, c.height).empty(), c.fits);
}

// Twelve bands of kMinimumBandPixels fit in exactly that height and a thirteenth does not; a
// single curve passes even in a 10-pixel chart.
INSTANTIATE_TEST_SUITE_P(Cases, MultipleAxesFitTest,
                         ::testing::Values(FitCase{"TwelveCurvesInAnOrdinaryChart", 12, 480, true},
                                           FitCase{"TwelveCurvesAtTheLeast", 12, 12 * kMinimumBandPixels, true},
                                           FitCase{"ThirteenCurvesInTheSameHeight", 13, 12 * kMinimumBandPixels, false},
                                           FitCase{"ThirtyCurves", 30, 480, false},
                                           FitCase{"OneCurveInATinyChart", 1, 10, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The message gives the count asked for and the count that fits, 16 for a height of 480.
TEST(MultipleAxesFitTest, TheMessageSaysHowManyFit) {
  EXPECT_EQ(MultipleAxesMessage(30, 480),
            "Multiple Axes gives each curve a band of its own: 30 curves need a taller chart, this one has room for "
            "16. Enlarge the window or delete curves.");
}

// Left and top grow by 5 while right and bottom shrink by 5.
TEST(ZoomRectTest, ZoomInShrinksByFivePixelsOnEverySide) {
  EXPECT_EQ(ZoomInRect({10, 20, 410, 320}), (PixelRect{15, 25, 405, 315}));
}

TEST(ZoomRectTest, ZoomOutGrowsByFivePixelsOnEverySide) {
  EXPECT_EQ(ZoomOutRect({10, 20, 410, 320}), (PixelRect{5, 15, 415, 325}));
}

// Shrinking width 10 by 5 on each side would leave width 0, so the whole rectangle stays, height
// included.
TEST(ZoomRectTest, ARectangleTooSmallToShrinkStays) {
  EXPECT_EQ(ZoomInRect({0, 0, 10, 300}), (PixelRect{0, 0, 10, 300}));
}

}  // namespace
}  // namespace quillet

namespace quillet {
namespace {

struct ScaleCase {
  const char* name;
  AxisScaleEntry entry;
  AxisRange range;
  double increment;
};

class ApplyAxisScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ApplyAxisScaleTest, ChangesOnlyWhatReadsAsANumber) {
  // The axis starts automatic with range 1 to 10 and increment 2, so each case shows which of
  // those a field leaves alone.
  AxisSettings axis{{1, 10}, true, InitialLeftAxisStyle()};
  axis.style.increment = 2;
  ApplyAxisScale(axis, GetParam().entry);
  // Any entry turns automatic scaling off, even one whose text fields are all blank.
  EXPECT_FALSE(axis.automatic);
  EXPECT_EQ(axis.range, GetParam().range);
  EXPECT_EQ(axis.style.increment, GetParam().increment);
  EXPECT_EQ(axis.style.minorTicks, GetParam().entry.minorTicks);
  EXPECT_EQ(axis.style.valueFormat, GetParam().entry.valueFormat);
}

// Minor ticks and format are copied as given. Surrounding blanks are allowed (" 1.5e+02 " gives
// 150) and increment 0 is taken, but -1 keeps the old 2, and "1,5", letters, inf, 1e999 and nan
// keep the old value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyAxisScaleTest,
    ::testing::Values(ScaleCase{"AllFields", {"0.5", "20", "5", 3, "0.0"}, {0.5, 20}, 5},
                      ScaleCase{"LettersKeepTheOldMaximum", {"2", "abc", "1", 4, "0.#####"}, {2, 10}, 1},
                      ScaleCase{"EmptyFieldsKeepEverything", {"", " ", "", 2, "#,##0.00"}, {1, 10}, 2},
                      ScaleCase{"ExponentForm", {"1E-3", " 1.5e+02 ", "0", 8, "#.0\"x10\"E+0"}, {0.001, 150}, 0},
                      ScaleCase{"CommaIsNoDecimalPoint", {"1,5", "12", "-1", 4, "0.0"}, {1, 12}, 2},
                      ScaleCase{"InfinityIsNoNumber", {"inf", "1e999", "nan", 4, "0.0"}, {1, 10}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillet
